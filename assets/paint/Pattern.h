#pragma once
// A cairo pattern owned by a unique_ptr, and the colour stop and gradient helpers the painters use.
// Nothing here draws.

#include "paint/Style.h"

#include <cairo.h>
#include <initializer_list>
#include <memory>

namespace paint {

struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternFree>;

inline void addStop(cairo_pattern_t* p, double at, Colour c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

inline void setSource(cairo_t* cr, const Pattern& p) {
    cairo_set_source(cr, p.get());
}

struct Stop {
    double at;
    Colour colour;
    double alpha = 1.0;
};

// A radial gradient from the circle (x0, y0, r0) out to (x1, y1, r1) through the stops.
inline Pattern radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                              std::initializer_list<Stop> stops) {
    Pattern p(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1));
    for (const Stop& s : stops)
        addStop(p.get(), s.at, s.colour, s.alpha);
    return p;
}

// A vertical gradient between y0 and y1 through the given colours, evenly spaced.
template <typename... C> Pattern verticalGradient(double y0, double y1, C... colours) {
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    const Colour list[] = {colours...};
    const int n = int(sizeof...(C));
    for (int i = 0; i < n; ++i)
        addStop(p.get(), n > 1 ? double(i) / (n - 1) : 0.0, list[i]);
    return p;
}

} // namespace paint
