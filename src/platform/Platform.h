#pragma once
// Everything the screens reach of the system, in one place: the clock and the one event
// loop, the display, the media interface, picture loading and the process services.
// The real program builds it on SDL, SDL2_mixer and FFmpeg (makeRealPlatform); tests
// build it on the virtual clock with a headless display and silent audio (testing/).

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/PictureLoader.h"
#include "platform/Process.h"
#include "platform/mci/MediaControl.h"

namespace platform {

struct Platform {
    Clock& clock;
    EventLoop& loop;
    Display& display;
    MediaControl& mci;
    PictureLoader& pictures;
    Process& process;
};

} // namespace platform
