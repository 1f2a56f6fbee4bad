/*
 * Builds both outlines from cairo arcs and leaves the caller's transform as it was.
 */
#include "paint/Path.h"

#include <algorithm>

namespace paint {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without this, a line would run from any earlier current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would put the context into an error state.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restored before the caller strokes, so the pen is not stretched.
    cairo_restore(cr);
}

} // namespace paint
