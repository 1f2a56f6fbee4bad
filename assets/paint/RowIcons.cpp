/*
 * Draws each icon from plain filled shapes measured from the given corner, inside a save and
 * restore pair. A path the caller had pending is discarded.
 */
#include "paint/RowIcons.h"

#include "paint/ClientChrome.h"

#include <cmath>

namespace paint::client {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void drawGameIcon(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, 10, 10);
    setColour(cr, kOrange);
    cairo_fill(cr);
    // Inset by half a pixel, so that the line of width 1 stays within the tile.
    cairo_rectangle(cr, x + 0.5, y + 0.5, 9, 9);
    setColour(cr, {0.55, 0.25, 0.0});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The pad: a bar with a cross at its left and two buttons at its right.
    setColour(cr, {0.15, 0.08, 0.25});
    cairo_rectangle(cr, x + 2, y + 4, 2.5, 1);
    // Shares its centre with the bar above, at (3.25, 4.5); both go into one fill, where the
    // overlap stays solid under cairo's default winding rule.
    cairo_rectangle(cr, x + 2.75, y + 3.25, 1, 2.5);
    cairo_fill(cr);
    cairo_arc(cr, x + 6.5, y + 4.5, 0.9, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, x + 8, y + 5.5, 0.9, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1.5, y + 6.5, 7, 1.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMemberIcon(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_new_path(cr);
    setColour(cr, kViolet);
    cairo_arc(cr, x + 5, y + 3, 2.6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, x + 0.5, y + 10);
    // The control points lie at 5.5, but the curve itself rises only to about 6.6, which keeps it
    // clear of the head's lower edge at 5.6.
    cairo_curve_to(cr, x + 0.5, y + 5.5, x + 9.5, y + 5.5, x + 9.5, y + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace paint::client
