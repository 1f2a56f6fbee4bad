#pragma once
// The small icon that the pictured client puts before a member in its lists: a head and
// shoulders in violet, in a 10 x 10 pixel square at the given top-left corner.

#include <cairo.h>

namespace paint::client {

void drawMemberIcon(cairo_t* cr, double x, double y);

} // namespace paint::client
