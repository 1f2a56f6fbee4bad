/*
 * Draws what the information pages have in common: the darkened backdrop with its sphere, the
 * curved title, oval buttons and centred text. The backdrop is built from the main menu and
 * returned as an image, while the other functions paint on the caller's cairo context at the
 * positions set in PageLook.h.
 */
#include "screens/PageLook.h"

#include "gen/Canvas.h"
#include "paint/Text.h"

namespace screens {

gen::RgbImage renderPageBackdrop(const gen::RgbImage& mainMenu) {
    gen::RgbImage dark = mainMenu;
    // Each channel is scaled by its own factor and truncated. Blue keeps the most and green the
    // least, so white (255, 255, 255) becomes (96, 91, 114).
    for (auto& c : dark.px)
        c = gen::rgb(int(gen::red(c) * 0.38), int(gen::green(c) * 0.36), int(gen::blue(c) * 0.45));
    gen::Canvas canvas(dark);
    paint::drawVioletSphere(canvas.cr(), page::kSphereX, page::kSphereY, page::kSphereR, 0.86);
    return canvas.image();
}

void drawPageTitle(cairo_t* cr, const std::string& title) {
    double size = 27;
    // The font must be set before the title is measured. The loop below stops at size 18 even if
    // the title is still wider than 330.
    paint::setFont(cr, paint::Face::SerifBold, size);
    // Long titles get smaller letters so that they stay on the sphere's shoulder.
    while (paint::textWidth(cr, title) > 330 && size > 18)
        paint::setFont(cr, paint::Face::SerifBold, size -= 1);
    // A flatter arc than the sphere's own edge, so that its ends stay clear of the text below.
    const double lift = 130;
    // Adding the lift to both centre and radius flattens the arc without moving its top: 378 - 314
    // = 64, the same as 248 - 184 without it.
    paint::goldArcText(cr, title, page::kSphereX, page::kSphereY + lift, page::kSphereR - 38 + lift,
                       paint::Arc::Over, size, paint::Face::SerifBold, 0.1, 1.0);
}

void drawButtonUnder(cairo_t* cr, gen::Rect image, const std::string& label, paint::OvalFill fill, double w,
                     double h) {
    paint::drawOvalButton(cr, image.x + image.w / 2.0, image.y + image.h / 2.0, w, h, label, fill);
}

double bodyText(cairo_t* cr, const std::string& text, double firstBaseline, double maxWidth, double size,
                double lineHeight) {
    paint::setFont(cr, paint::Face::Sans, size);
    return paint::paragraph(cr, text, page::kBodyX, firstBaseline, maxWidth, lineHeight, paint::kWhite);
}

double headingText(cairo_t* cr, const std::string& text, double firstBaseline, double maxWidth, double size) {
    paint::setFont(cr, paint::Face::SansBold, size);
    return paint::paragraph(cr, text, page::kBodyX, firstBaseline, maxWidth, size * 1.2, paint::kWhite);
}

} // namespace screens
