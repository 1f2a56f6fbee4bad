#pragma once
// The recurring pieces of the painted style: the service's logo disc, the violet sphere,
// gold oval buttons lettered in dark capitals, the small round quit button, a starfield.

#include "paint/Style.h"

#include <cairo.h>
#include <cstdint>
#include <string>

namespace paint {

// The Orvanta logo: a gold-rimmed violet disc holding a blue planet circled by a gold orbit
// with a bright star on it; `orbit` (0..1) moves the star round, `shine` adds a flare.
void drawLogoDisc(cairo_t* cr, double cx, double cy, double radius, double orbit = 0.15, double shine = 0.0);

// A large glossy violet sphere; alpha < 1 lets what is under it show through faintly.
void drawVioletSphere(cairo_t* cr, double cx, double cy, double radius, double alpha = 0.9);

enum class OvalFill { Gold, Violet };
// An oval button of w x h centred on (cx, cy), with its label in dark capitals (white on violet).
void drawOvalButton(cairo_t* cr, double cx, double cy, double w, double h, const std::string& label,
                    OvalFill fill = OvalFill::Gold, double lit = 0.0);

// The small round quit button of the main menu and the tutorial menu: a white Q on a purple
// disc in a gold ring; lit (0..1) brightens the ring and the disc and adds a warm glow.
void drawQuitButton(cairo_t* cr, double cx, double cy, double radius, double lit);

// Small stars over the rectangle, always the same for one seed.
void drawStarfield(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, int count,
                   double brightness);

} // namespace paint
