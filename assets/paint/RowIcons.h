#pragma once
// The small icons that the pictured client puts at the start of list cells: a game (a
// little joypad on an orange tile) and a member (a head and shoulders in violet). Each fits
// a 10 x 10 pixel square at the given top-left corner; text goes to its right.

#include <cairo.h>

namespace paint::client {

void drawGameIcon(cairo_t* cr, double x, double y);
void drawMemberIcon(cairo_t* cr, double x, double y);

} // namespace paint::client
