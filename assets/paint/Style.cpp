#include "paint/Style.h"

#include <algorithm>
#include <memory>

namespace paint {

namespace {
struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternFree>;

void stop(cairo_pattern_t* p, double at, Colour c) {
    cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
}
} // namespace

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void setGold(cairo_t* cr, double y0, double y1, double lit) {
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    const Colour pale{1.0, 1.0, 0.85};
    stop(p.get(), 0.0, mix(kGold, pale, lit));
    stop(p.get(), 0.3, mix(kGoldLight, pale, lit));
    stop(p.get(), 0.55, mix(kGold, pale, lit * 0.8));
    stop(p.get(), 1.0, mix(kGoldDark, kGold, lit));
    cairo_set_source(cr, p.get());
}

void setSteel(cairo_t* cr, double x0, double x1, double lit) {
    Pattern p(cairo_pattern_create_linear(x0, 0, x1, 0));
    const Colour dark{0.22, 0.26, 0.34}, mid{0.62, 0.68, 0.78}, light{0.93, 0.96, 1.0};
    const Colour glow{0.75, 0.85, 1.0};
    stop(p.get(), 0.0, mix(dark, glow, lit * 0.3));
    stop(p.get(), 0.35, mix(light, glow, lit * 0.3));
    stop(p.get(), 0.6, mix(mid, glow, lit * 0.3));
    stop(p.get(), 1.0, mix(dark, glow, lit * 0.2));
    cairo_set_source(cr, p.get());
}

} // namespace paint
