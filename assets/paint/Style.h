#pragma once
// The painted style's colours and fills: gold, violet, steel and the deep blues of the
// medallion fields, as cairo sources. Shapes live in the other paint helpers.

#include <cairo.h>

namespace paint {

struct Colour {
    double r, g, b;
};

inline constexpr Colour kGoldLight{1.0, 0.93, 0.62};
inline constexpr Colour kGold{0.93, 0.72, 0.25};
inline constexpr Colour kGoldDark{0.55, 0.36, 0.08};
inline constexpr Colour kInk{0.16, 0.09, 0.03}; // dark lettering on gold
inline constexpr Colour kViolet{0.45, 0.22, 0.75};
inline constexpr Colour kVioletDark{0.16, 0.05, 0.32};
inline constexpr Colour kWhite{1.0, 1.0, 1.0};

void setColour(cairo_t* cr, Colour c, double alpha = 1.0);
// A vertical gold gradient across y0..y1 with a bright band a third of the way down;
// `lit` (0..1) brightens it towards pale yellow.
void setGold(cairo_t* cr, double y0, double y1, double lit = 0.0);
// Polished steel for the robot, vertical across y0..y1.
void setSteel(cairo_t* cr, double x0, double x1, double lit = 0.0);
Colour mix(Colour a, Colour b, double t);

} // namespace paint
