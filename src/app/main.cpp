// The guide's entry point: builds the platform on SDL, SDL2_mixer and FFmpeg, creates
// every screen once and loads the start-up screen, whose load runs the whole start-up;
// then the event loop runs until a screen ends the program. A quit request (SIGINT,
// SIGTERM, the window closed) ends it the same way from wherever the thread waits.

#include "app/Screens.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/QuitSignals.h"
#include "platform/Report.h"
#include "platform/audio/MixerAudio.h"
#include "platform/mci/MediaControl.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/video/FfmpegVideo.h"

#include <cstdio>
#include <iostream>

int main() {
    platform::RealProcess process;
    // First, so that every thread the libraries start leaves these signals to it.
    platform::QuitSignals signals([&process] { process.endNow(0); });
    std::string error;
    auto backend = platform::SdlBackend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        return 1;
    }
    auto font = platform::SdlTextRenderer::create(&error);
    if (!font) {
        std::fprintf(stderr, "orvanta: cannot load the label font: %s\n", error.c_str());
        return 1;
    }
    platform::Report report(std::cerr);
    platform::checkMediaFolder(process.programFolder(), report);
    platform::RealClock clock;
    platform::EventLoop loop(clock);
    loop.setQuitEnd([&process] { process.endNow(0); });
    backend->setQuitHandler([&loop] { loop.requestQuit(); });
    signals.setRequest([&loop, sdl = backend.get()] {
        loop.requestQuit();
        sdl->requestQuit();
    });
    platform::Display display(*backend, *font, loop);
    auto audio = platform::MixerAudio::create(&report);
    platform::FfmpegVideo video(&report);
    platform::MediaControl mci(platform::MciServices{loop, *audio, &video, &display, &report});
    platform::SdlPictureLoader pictures;
    platform::Platform sys{clock, loop, display, mci, pictures, process};

    app::Screens screens(sys);
    screens.start();
    loop.run();
    // Only a closed display gets here; the screens end the program themselves otherwise.
    process.endNow(0);
}
