// One run of the real guide in this process: the platform main() builds, a loop observer
// that times every tick and blocking wait, and a driver thread that moves the real mouse
// (xdotool) through the start-up, the main menu, a roll-over, the tutorial menu and the
// set-up lesson, then asks the loop to end.

#include "app/Screens.h"
#include "bench/Figures.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Process.h"
#include "platform/Report.h"
#include "platform/audio/MixerAudio.h"
#include "platform/mci/MediaControl.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/video/FfmpegVideo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

// Points on the 1024x768 display: the main menu's picture is centred, one pixel inside its border.
constexpr int kPX = (1024 - 642) / 2 + 1;
constexpr int kPY = (768 - 482) / 2 + 1;
const std::string kBackground = std::to_string(kPX + 300) + " " + std::to_string(kPY + 20);
const std::string kCosts = std::to_string(kPX + 480) + " " + std::to_string(kPY + 59);
const std::string kTutorialBand = std::to_string(kPX + 321) + " " + std::to_string(kPY + 158);
const std::string kSetupButton = std::to_string(kPX - 1 + 56) + " " + std::to_string(kPY - 1 + 55);
constexpr int kZoomTicks = 15;
constexpr int kLessonTicks = 90;

void xdo(const std::string& args) {
    std::string cmd = "xdotool " + args + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "bench: xdotool %s failed\n", args.c_str());
}

void click(const std::string& at) {
    xdo("mousemove " + at);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    xdo("click 1");
}

struct Tick {
    const platform::Timer* timer;
    int interval;
    double start, end;
};
struct Block {
    double start, end, cpuStart, cpuEnd;
};

class Observer final : public platform::LoopObserver {
public:
    void tickStarted(const platform::Timer* t, int intervalMs) override {
        std::lock_guard lock(m);
        ticks.push_back({t, intervalMs, steadySeconds(), 0});
    }
    void tickEnded(const platform::Timer*) override {
        std::lock_guard lock(m);
        ticks.back().end = steadySeconds();
        if (ticks.back().interval == 250) ++lessonTicks;
    }
    void blockStarted() override {
        std::lock_guard lock(m);
        blocks.push_back({steadySeconds(), 0, cpuSeconds(), 0});
    }
    void blockEnded() override {
        std::lock_guard lock(m);
        blocks.back().end = steadySeconds();
        blocks.back().cpuEnd = cpuSeconds();
        if (blocks.back().end - blocks.back().start > 1.0) ++longBlocks;
    }
    std::mutex m;
    std::vector<Tick> ticks;
    std::vector<Block> blocks;
    std::atomic<int> longBlocks{0};
    std::atomic<int> lessonTicks{0};
};

// Forwards to the SDL display and notes when the first frame reaches it.
class FirstFrame final : public platform::DisplayBackend {
public:
    explicit FirstFrame(platform::DisplayBackend& inner) : inner_(inner) {}
    platform::Point size() const override { return inner_.size(); }
    void present(const platform::Bitmap& frame, const std::vector<platform::Rect>& regions) override {
        inner_.present(frame, regions);
        if (at < 0) at = steadySeconds();
    }
    void pollInput(std::vector<platform::RawInput>& out) override { inner_.pollInput(out); }
    void waitForInput(platform::Millis ms) override { inner_.waitForInput(ms); }
    void setCursor(int pointer) override { inner_.setCursor(pointer); }
    void messageBox(const std::string& title, const std::string& text) override {
        inner_.messageBox(title, text);
    }
    double at = -1;

private:
    platform::DisplayBackend& inner_;
};

struct Window {
    double wall0 = 0, cpu0 = 0, wall1 = 0, cpu1 = 0;
    void begin() {
        wall0 = steadySeconds();
        cpu0 = cpuSeconds();
    }
    void end() {
        wall1 = steadySeconds();
        cpu1 = cpuSeconds();
    }
    double perSecond() const { return wall1 > wall0 ? (cpu1 - cpu0) / (wall1 - wall0) : 0; }
};

template <class Pred> bool waitUntil(double seconds, Pred pred) {
    double deadline = steadySeconds() + seconds;
    while (!pred()) {
        if (steadySeconds() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void sleepSeconds(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

// Lateness from the due time (one interval after the previous tick's handler ended) of
// each tick of the timers whose interval is given, between two moments.
std::vector<double> lateness(const std::vector<Tick>& ticks, int interval, double from, double to,
                             std::size_t skip = 0, std::size_t count = SIZE_MAX) {
    std::vector<double> late;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Tick& t = ticks[i];
        if (t.interval != interval || t.start < from || t.start > to) continue;
        if (seen++ < skip) continue;
        if (late.size() >= count) break;
        for (std::size_t j = i; j-- > 0;) {
            if (ticks[j].timer != t.timer) continue;
            double d = (t.start - (ticks[j].end + interval / 1000.0)) * 1000;
            // A timer switched off in between restarted from then: not a missed due time.
            if (d < 5 * interval) late.push_back(d);
            break;
        }
    }
    return late;
}

void printSpread(const std::string& name, std::vector<double> v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    print((name + "_median").c_str(), v[v.size() / 2]);
    print((name + "_worst").c_str(), v.back());
}

} // namespace

int runGuide() {
    platform::RealProcess process(programFolder());
    std::string error;
    auto sdl = platform::SdlBackend::create(&error);
    if (!sdl) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    FirstFrame backend(*sdl);
    auto font = platform::SdlTextRenderer::create(&error);
    if (!font) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    platform::Report report(std::cerr);
    platform::RealClock clock;
    platform::EventLoop loop(clock);
    Observer observer;
    loop.setObserver(&observer);
    sdl->setQuitHandler([&loop] { loop.requestQuit(); });
    platform::Display display(backend, *font, loop);
    auto audio = platform::MixerAudio::create();
    platform::FfmpegVideo video;
    platform::MediaControl mci(platform::MciServices{loop, *audio, &video, &display, &report});
    platform::SdlPictureLoader pictures;
    platform::Platform sys{clock, loop, display, mci, pictures, process};
    app::Screens screens(sys);

    Window menu, rollover, tutorial, lesson;
    double tutorialClick = 0, lessonClick = 0, lessonEnd = 0;
    std::thread driver([&] {
        // The start-up's two long blocking plays: the video, then the greeting.
        if (!waitUntil(60, [&] { return observer.longBlocks >= 2; }))
            std::fprintf(stderr, "bench: the start-up did not end\n");
        sleepSeconds(1.5);
        menu.begin();
        sleepSeconds(3);
        menu.end();
        xdo("mousemove " + kCosts);
        sleepSeconds(0.5);
        rollover.begin();
        sleepSeconds(3);
        rollover.end();
        xdo("mousemove " + kBackground);
        sleepSeconds(0.5);
        tutorialClick = steadySeconds();
        click(kTutorialBand);
        sleepSeconds(1.5);
        tutorial.begin();
        sleepSeconds(3);
        tutorial.end();
        lessonClick = steadySeconds();
        click(kSetupButton);
        sleepSeconds(1);
        lesson.begin();
        sleepSeconds(10);
        lesson.end();
        if (!waitUntil(60, [&] { return observer.lessonTicks >= kLessonTicks; }))
            std::fprintf(stderr, "bench: the set-up lesson did not reach %d ticks\n", kLessonTicks);
        lessonEnd = steadySeconds();
        loop.requestQuit();
        sdl->requestQuit();
    });
    screens.start();
    loop.run();
    driver.join();
    loop.setObserver(nullptr);

    std::lock_guard lock(observer.m);
    print("first_frame_at", backend.at);
    std::vector<Block> longOnes;
    std::copy_if(observer.blocks.begin(), observer.blocks.end(), std::back_inserter(longOnes),
                 [](const Block& b) { return b.end - b.start > 1.0; });
    if (longOnes.size() >= 2) {
        print("cpu_video",
              (longOnes[0].cpuEnd - longOnes[0].cpuStart) / (longOnes[0].end - longOnes[0].start));
        print("cpu_blocking_play",
              (longOnes[1].cpuEnd - longOnes[1].cpuStart) / (longOnes[1].end - longOnes[1].start));
    }
    print("cpu_main_menu", menu.perSecond());
    print("cpu_rollover", rollover.perSecond());
    print("cpu_tutorial", tutorial.perSecond());
    print("cpu_lesson", lesson.perSecond());

    // The zoom: the first 15 ticks of a 10 ms timer after the click on the band.
    std::vector<const Tick*> zoom;
    for (const Tick& t : observer.ticks)
        if (t.interval == 10 && t.start > tutorialClick && zoom.size() < kZoomTicks) zoom.push_back(&t);
    if (zoom.size() == kZoomTicks) {
        print("zoom_ms", (zoom.back()->end - zoom.front()->start) * 1000);
        double inHandlers = 0;
        for (const Tick* t : zoom)
            inHandlers += t->end - t->start;
        print("zoom_handlers_ms", inHandlers * 1000);
        if (getenv("BENCH_TRACE"))
            for (const Tick* t : zoom)
                std::fprintf(stderr, "zoom tick at %.3f ms, handler %.3f ms\n",
                             (t->start - zoom.front()->start) * 1000, (t->end - t->start) * 1000);
        printSpread("late_zoom", lateness(observer.ticks, 10, tutorialClick, lessonClick, 1, kZoomTicks - 1));
        printSpread("late_menu", lateness(observer.ticks, 10, zoom.back()->end, lessonClick));
    }
    printSpread("late_lesson", lateness(observer.ticks, 250, lessonClick, lessonEnd));
    int n = 0;
    double lastEnd = 0;
    for (const Tick& t : observer.ticks)
        if (t.interval == 250 && t.start > lessonClick && n < kLessonTicks) {
            ++n;
            lastEnd = t.end;
        }
    if (n == kLessonTicks) {
        double blocked = 0;
        for (const Block& b : observer.blocks)
            if (b.start > lessonClick && b.end <= lastEnd) blocked += b.end - b.start;
        print("lesson_ms", (lastEnd - lessonClick) * 1000);
        print("lesson_due_ms", kLessonTicks * 250 + blocked * 1000);
    }

    // A sound file's open: the first one and one again after it was closed.
    const std::string wav = programFolder() + "/res/wav/start.wav";
    char reply[128];
    for (const char* name : {"sound_open_first_ms", "sound_open_again_ms"}) {
        double t0 = steadySeconds();
        mci.sendString("open \"" + wav + "\" alias benchsound", reply, sizeof reply);
        print(name, (steadySeconds() - t0) * 1000);
        mci.sendString("close benchsound", reply, sizeof reply);
    }
    double t0 = steadySeconds();
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    print("sound_read_ms", (steadySeconds() - t0) * 1000);
    print("peak_rss_mb", static_cast<double>(peakResidentKb()) / 1024);
    // As the guide ends: no destructor of a screen runs.
    std::fflush(nullptr);
    _exit(0);
}

} // namespace bench
