/*
 * Sets the cairo source for the shape drawn next, either a flat colour or a gradient whose stops
 * mix has blended by `lit`. Gradient ends are user-space coordinates, so callers set any transform
 * first and pass the shape's own edges. Cairo holds its own reference to the pattern, so the
 * source outlives the local p.
 */
#include "paint/Style.h"

#include "paint/Pattern.h"

namespace paint {

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void setGold(cairo_t* cr, double y0, double y1, double lit) {
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    const Colour pale{1.0, 1.0, 0.85};
    addStop(p.get(), 0.0, mix(kGold, pale, lit));
    addStop(p.get(), 0.3, mix(kGoldLight, pale, lit));
    addStop(p.get(), 0.55, mix(kGold, pale, lit * 0.8));
    addStop(p.get(), 1.0, mix(kGoldDark, kGold, lit));
    cairo_set_source(cr, p.get());
}

// Runs along x, so its bands stand upright.
void setSteel(cairo_t* cr, double x0, double x1, double lit) {
    Pattern p(cairo_pattern_create_linear(x0, 0, x1, 0));
    const Colour dark{0.22, 0.26, 0.34}, mid{0.62, 0.68, 0.78}, light{0.93, 0.96, 1.0};
    const Colour glow{0.75, 0.85, 1.0};
    addStop(p.get(), 0.0, mix(dark, glow, lit * 0.3));
    addStop(p.get(), 0.35, mix(light, glow, lit * 0.3));
    addStop(p.get(), 0.6, mix(mid, glow, lit * 0.3));
    addStop(p.get(), 1.0, mix(dark, glow, lit * 0.2));
    cairo_set_source(cr, p.get());
}

} // namespace paint
