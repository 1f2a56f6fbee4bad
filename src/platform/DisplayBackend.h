#pragma once
// What the window manager needs of the real display: its size, a way to put composed
// pixels on it, raw input, the mouse cursor and a modal message box. The SDL back end
// gives one borderless window the size of the display; the headless one is for tests.

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Input.h"

#include <string>
#include <vector>

namespace platform {

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    virtual Point size() const = 0;
    // Puts the given regions of the composed frame on the display.
    virtual void present(const Bitmap& frame, const std::vector<Rect>& regions) = 0;
    // Appends the input that arrived since the last call.
    virtual void pollInput(std::vector<RawInput>& out) = 0;
    // Waits up to timeoutMs for input (the loop asks only on the real clock).
    virtual void waitForInput(Millis timeoutMs) = 0;
    // 0 or 1 the arrow, 11 the hourglass.
    virtual void setCursor(int pointer) = 0;
    // Modal: returns when the user has dismissed it.
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
};

} // namespace platform
