// Prints how long the thread is held by opening a sound file through the media interface
// ("open <file> alias <name>" then "close <name>"), on the real mixer: the first open in a
// fresh process and the median and worst of the reopens after it, each beside a reference
// measured in the same run (reading the file's bytes into memory). Then the CPU the process
// takes per second while nothing plays (the mixer's device paused) beside the same while a
// silent track plays (the device mixing).
// Usage: orvanta_sound_open [file.wav] [rounds]; the default is the guide's music.
// Run it with SDL_AUDIODRIVER=dummy or disk where there is no sound card.

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Report.h"
#include "platform/audio/MixerAudio.h"
#include "platform/mci/MediaControl.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double readWhole(const std::string& file) {
    const auto t0 = Clock::now();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const double ms = msSince(t0);
    return in ? ms : -1;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Percent of a core over a few seconds of sleeping.
double cpuWhileSleeping(double seconds) {
    const double c0 = cpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 100 * (cpuSeconds() - c0) / (msSince(t0) / 1000);
}

} // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : ORVANTA_RES_DIR "/wav/start.wav";
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 21;

    platform::Report report(std::cerr);
    platform::RealClock clock;
    platform::EventLoop loop(clock);
    auto audio = platform::MixerAudio::create();
    platform::MediaControl mci(platform::MciServices{loop, *audio, nullptr, nullptr, &report});
    const std::string open = "open \"" + file + "\" alias benchwav";
    std::string reply(128, '\0');
    auto send = [&](const std::string& command) {
        return mci.sendString(command, reply.data(), static_cast<int>(reply.size()));
    };

    readWhole(file); // the page cache holds the file for both figures
    auto t0 = Clock::now();
    if (auto e = send(open)) {
        std::fprintf(stderr, "cannot open %s: %s\n", file.c_str(), platform::mciErrorText(e).c_str());
        return 1;
    }
    const double first = msSince(t0);
    send("play benchwav");
    send("close benchwav");

    std::vector<double> again, reference;
    for (int i = 0; i < rounds; ++i) {
        t0 = Clock::now();
        send(open);
        again.push_back(msSince(t0));
        send("play benchwav");
        send("close benchwav");
        reference.push_back(readWhole(file));
    }
    std::printf("sound open of %s\n", file.c_str());
    std::printf("  first open             %8.2f ms\n", first);
    std::printf("  reopen median / worst  %8.2f / %.2f ms  (%d rounds)\n", median(again),
                *std::max_element(again.begin(), again.end()), rounds);
    std::printf("  reference: read file   %8.2f ms median\n", median(reference));
    std::printf("  reopen / reference     %8.2fx\n", median(again) / std::max(1e-3, median(reference)));

    std::vector<double> idle, mixing;
    bool paused = true;
    auto track = audio->loadSamples(std::vector<std::int16_t>(22050 * 30, 0), 22050, 1);
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        idle.push_back(cpuWhileSleeping(2));
        paused = paused && audio->paused();
        audio->play(track, 0);
        mixing.push_back(cpuWhileSleeping(2));
        audio->stop(track);
    }
    std::printf("CPU while nothing plays: %.3f %% of a core (device %s), median of 3\n", median(idle),
                paused ? "paused" : "running");
    std::printf("  reference: a silent track mixed  %.3f %%\n", median(mixing));
}
