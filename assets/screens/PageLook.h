#pragma once
// The look every information page shares: a darkened copy of the main menu under a large
// translucent violet sphere, the page title in gold capitals curved along the sphere's upper
// edge, white centred body text and gold oval buttons placed under the page's hot images.

#include "gen/Image.h"
#include "paint/Shapes.h"

#include <cairo.h>
#include <string>

namespace screens {

namespace page {
inline constexpr double kSphereX = 320, kSphereY = 248, kSphereR = 222;
inline constexpr double kBodyX = 320; // centre line of the body text
} // namespace page

// The darkened main menu with the sphere over it, without any page's own words.
gen::RgbImage renderPageBackdrop(const gen::RgbImage& mainMenu);

void drawPageTitle(cairo_t* cr, const std::string& title);
// A painted oval button centred under the image rectangle that stands for it; returns
// nothing, the image keeps its own size. The oval is `w` x `h` unless given.
void drawButtonUnder(cairo_t* cr, gen::Rect image, const std::string& label,
                     paint::OvalFill fill = paint::OvalFill::Gold, double w = 96, double h = 22);
// White (or gold) text lines centred on the page.
double bodyText(cairo_t* cr, const std::string& text, double firstBaseline, double maxWidth,
                double size = 13.5, double lineHeight = 17);
double headingText(cairo_t* cr, const std::string& text, double firstBaseline, double maxWidth,
                   double size = 17);

} // namespace screens
