// Prints how long the thread is held by opening a sound file through the media interface
// ("open <file> alias <name>" then "close <name>"), on the real mixer: the first open in a
// fresh process and the median and worst of the reopens after it, each beside a reference
// measured in the same run (reading the file's bytes into memory).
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
}
