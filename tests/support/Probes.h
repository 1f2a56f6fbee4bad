#pragma once
// Points at which to press a rectangle that takes the mouse: its centre, two pixels inside
// each corner and two pixels outside the middle of each edge. The rectangle is given in
// twips relative to a parent whose twips 0, 0 lies at a display pixel; what a point should
// hit is read back from the rectangles as laid out, never from the program's controls.

#include "platform/Geometry.h"

#include <cmath>
#include <string>
#include <vector>

namespace testing_support {

struct TwipsRect {
    double left, top, width, height;
};

struct Probe {
    std::string where;
    platform::Point at;
};

// Does the centre of display pixel p lie in r (a parent at origin)?
inline bool covers(const TwipsRect& r, platform::Point origin, platform::Point p) {
    const double x = (p.x - origin.x + 0.5) * platform::kTwipsPerPixel;
    const double y = (p.y - origin.y + 0.5) * platform::kTwipsPerPixel;
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

inline std::vector<Probe> probesOf(const TwipsRect& r, platform::Point origin) {
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel)); };
    const int x0 = origin.x + px(r.left), x1 = origin.x + px(r.left + r.width);
    const int y0 = origin.y + px(r.top), y1 = origin.y + px(r.top + r.height);
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return {
        {"centre", {cx, cy}},
        {"inside top left", {x0 + 2, y0 + 2}},
        {"inside top right", {x1 - 3, y0 + 2}},
        {"inside bottom left", {x0 + 2, y1 - 3}},
        {"inside bottom right", {x1 - 3, y1 - 3}},
        {"above", {cx, y0 - 3}},
        {"below", {cx, y1 + 2}},
        {"left of it", {x0 - 3, cy}},
        {"right of it", {x1 + 2, cy}},
    };
}

} // namespace testing_support
