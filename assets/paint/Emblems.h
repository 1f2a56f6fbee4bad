#pragma once
// The small objects inside the main menu's medallions, each drawn around (0, 0) within a
// field of radius r. `phase` (0..1) is the position in the object's roll-over animation;
// phase 0 with lit 0 is the object at rest as the main menu shows it.

#include <cairo.h>

namespace paint {

void drawCoin(cairo_t* cr, double r, double phase, double lit);      // a gold coin that spins
void drawDishGauge(cairo_t* cr, double r, double phase, double lit); // a dish-shaped dial with a needle
void drawRocket(cairo_t* cr, double r, double phase, double lit);    // a rocket with a flickering flame
void drawGlobe(cairo_t* cr, double r, double phase, double lit);     // wire-frame globe round a question mark
void drawSpaceship(cairo_t* cr, double r, double phase, double lit); // a saucer with running lights
void drawIconCube(cairo_t* cr, double r, double phase, double lit);  // a turning cube with icons on its faces

} // namespace paint
