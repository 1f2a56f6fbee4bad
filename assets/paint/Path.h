#pragma once
// The path shapes the painters share: rounded rectangles and ellipses, each as a new sub-path
// of the current path. Nothing here fills, strokes or chooses a source.

#include <cairo.h>
#include <numbers>

namespace paint {

inline constexpr double kPi = std::numbers::pi;

// A rectangle with quarter-circle corners of radius r.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// An ellipse round (cx, cy); radii below a hundredth of a pixel are taken as that, so that a
// coin seen edge-on still has a path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

} // namespace paint
