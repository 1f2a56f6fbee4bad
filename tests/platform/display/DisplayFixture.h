#pragma once
// A window manager on the virtual clock over the headless display, with the real label
// font, for tests of plain windows and controls (no screens).

#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Window.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/testing/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace display_test {

using namespace platform;

inline std::unique_ptr<SdlTextRenderer> makeFont() {
    std::string error;
    auto font = SdlTextRenderer::create(&error);
    if (!font) ADD_FAILURE() << error;
    return font;
}

// Fixed colours as the screens store them (0x00BBGGRR) and as the frame holds them.
constexpr OleColour kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000;
constexpr std::uint32_t kRedPx = 0xFFFF0000, kGreenPx = 0xFF00FF00, kBluePx = 0xFF0000FF;

inline double tw(int pixels) {
    return pixelsToTwips(pixels);
}

class DisplayTest : public ::testing::Test {
protected:
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::HeadlessBackend backend{{800, 600}};
    std::unique_ptr<SdlTextRenderer> font = makeFont();
    Display display{backend, *font, loop};

    // Places w at x, y with size w x h, all in pixels.
    static void place(Window& win, int x, int y, int w, int h) { win.setBounds(tw(x), tw(y), tw(w), tw(h)); }
    // Handles all the input queued so far.
    void pump() { loop.doEvents(); }
    std::uint32_t at(int x, int y) { return display.frame().pixel(x, y); }
};

} // namespace display_test
