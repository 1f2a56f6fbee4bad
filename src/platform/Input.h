#pragma once
// Raw input as the display back end reports it, in display pixels, before the window
// manager has decided which screen and control it belongs to.

#include "platform/Geometry.h"

namespace platform {

// Expose: the window system lost what was on the display; everything is drawn again.
enum class InputKind { MouseMove, MouseDown, MouseUp, KeyDown, Quit, Expose };

struct RawInput {
    InputKind kind = InputKind::MouseMove;
    Point at;        // mouse position (also for keys: where the mouse was)
    int button = 1;  // 1 left, 2 right, 4 middle
    int keyCode = 0; // a virtual key code for KeyDown
    int shift = 0;   // 1 shift, 2 ctrl, 4 alt
};

} // namespace platform
