/*
 * Fills a circle and, about one pixel below it, a closed dome; a path the caller had pending is
 * dropped, while the caller's drawing state is restored.
 */
#include "paint/MemberIcon.h"

#include "paint/ClientChrome.h"

#include <cmath>

namespace paint::client {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void drawMemberIcon(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_new_path(cr);
    setColour(cr, kViolet);
    cairo_arc(cr, x + 5, y + 3, 2.6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, x + 0.5, y + 10);
    cairo_curve_to(cr, x + 0.5, y + 5.5, x + 9.5, y + 5.5, x + 9.5, y + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace paint::client
