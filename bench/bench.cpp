// Prints the guide's timing figures on the real clock (they are figures, not tests):
//  - lateness of 250 ms and 10 ms timer ticks, median and worst over a few seconds;
//  - CPU time per second of the event loop while a 10 ms timer sets an unchanged position
//    on a visible screen (the open tutorial menu does that for as long as it is open);
//  - CPU time per second while the main menu idles with its music and while a roll-over
//    animates (the real screens, silent sound);
//  - time from process start to the first presented frame.
// The display is SDL's: run it under Xvfb or with SDL_VIDEODRIVER=offscreen.

#include "app/Screens.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/mci/MediaControl.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/testing/FakeProcess.h"
#include "platform/testing/SilentAudio.h"
#include "platform/video/FfmpegVideo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using platform::Millis;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Seconds since this process started, from /proc.
double sinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::vector<std::string> f;
    while (stat >> field)
        f.push_back(field);
    double start = f.size() > 21 ? std::stod(f[21]) / static_cast<double>(sysconf(_SC_CLK_TCK)) : 0;
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return uptime - start;
}

struct Lateness {
    double median, worst;
};

Lateness tickLateness(int intervalMs, Millis runMs) {
    platform::RealClock clock;
    platform::EventLoop loop(clock);
    std::vector<double> late;
    auto last = std::chrono::steady_clock::now();
    platform::Timer t(loop, intervalMs, true);
    t.onTick = [&] {
        auto now = std::chrono::steady_clock::now();
        late.push_back(std::chrono::duration<double, std::milli>(now - last).count() - intervalMs);
        last = std::chrono::steady_clock::now();
    };
    last = std::chrono::steady_clock::now();
    loop.runFor(runMs);
    std::sort(late.begin(), late.end());
    if (late.empty()) return {0, 0};
    return {late[late.size() / 2], late.back()};
}

struct Real {
    platform::RealClock clock;
    platform::EventLoop loop{clock};
    std::unique_ptr<platform::SdlBackend> backend;
    std::unique_ptr<platform::SdlTextRenderer> font;
    std::unique_ptr<platform::Display> display;
};

bool makeReal(Real& r) {
    std::string error;
    r.backend = platform::SdlBackend::create(&error);
    if (!r.backend) {
        std::fprintf(stderr, "bench: no display (%s); run under Xvfb or with SDL_VIDEODRIVER=offscreen\n",
                     error.c_str());
        return false;
    }
    r.font = platform::SdlTextRenderer::create(&error);
    if (!r.font) return false;
    r.display = std::make_unique<platform::Display>(*r.backend, *r.font, r.loop);
    return true;
}

double cpuPerSecond(platform::EventLoop& loop, Millis runMs) {
    double c0 = cpuSeconds();
    auto w0 = std::chrono::steady_clock::now();
    loop.runFor(runMs);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    return (cpuSeconds() - c0) / wall;
}

} // namespace

int main() {
    double startup = 0;
    {
        Real r;
        if (!makeReal(r)) return 1;
        platform::Window w(*r.display, "first", platform::colours::Black);
        w.maximise();
        r.display->show(w);
        startup = sinceProcessStart();

        auto l250 = tickLateness(250, 3000);
        auto l10 = tickLateness(10, 3000);
        std::printf("tick lateness 250 ms: median %.2f ms, worst %.2f ms\n", l250.median, l250.worst);
        std::printf("tick lateness  10 ms: median %.2f ms, worst %.2f ms\n", l10.median, l10.worst);

        platform::Window panel(*r.display, "panel", platform::colours::Black);
        panel.setBounds(1000, 1000, 9585, 7230);
        r.display->show(panel);
        platform::Timer t(r.loop, 10, true, [&] { panel.setBounds(1000, 1000, 9585, 7230); });
        r.loop.runFor(200);
        auto composed = r.display->composedPixels();
        double cpu = cpuPerSecond(r.loop, 3000);
        std::printf(
            "event loop, 10 ms timer setting an unchanged position: %.2f%% of a core, %llu pixels composed\n",
            cpu * 100, r.display->composedPixels() - composed);
    }
    {
        // The real screens with silent sound: the main menu idling with its music, then a roll-over.
        Real r;
        if (!makeReal(r)) return 1;
        platform::testing::SilentAudio audio(r.clock);
        platform::FfmpegVideo video;
        platform::MediaControl mci(platform::MciServices{r.loop, audio, &video, r.display.get()});
        platform::SdlPictureLoader pictures;
        char exe[4096] = {};
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string folder = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(".");
        folder = folder.substr(0, folder.rfind('/'));
        platform::testing::FakeProcess process(folder);
        platform::Platform sys{r.clock, r.loop, *r.display, mci, pictures, process};
        app::Screens screens(sys);
        screens.mainmenu.Show();
        r.loop.runFor(300);
        std::printf("main menu idling with its music: %.2f%% of a core\n", cpuPerSecond(r.loop, 3000) * 100);
        // As a mouse-move over the costs medallion would.
        auto& medallion = screens.mainmenu.ui().image(1);
        medallion.onMouseMove(platform::MouseArgs{});
        r.loop.runFor(300);
        std::printf("main menu with a roll-over animating: %.2f%% of a core\n",
                    cpuPerSecond(r.loop, 3000) * 100);
    }
    std::printf("process start to first presented frame: %.0f ms\n", startup * 1000);
    return 0;
}
