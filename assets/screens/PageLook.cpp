#include "screens/PageLook.h"

#include "gen/Canvas.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <cmath>

namespace screens {

gen::RgbImage renderPageBackdrop(const gen::RgbImage& mainMenu) {
    gen::RgbImage dark = mainMenu;
    for (auto& c : dark.px)
        c = gen::rgb(int(gen::red(c) * 0.38), int(gen::green(c) * 0.36), int(gen::blue(c) * 0.45));
    gen::Canvas canvas(dark);
    paint::drawVioletSphere(canvas.cr(), page::kSphereX, page::kSphereY, page::kSphereR, 0.86);
    return canvas.image();
}

void drawPageTitle(cairo_t* cr, const std::string& title) {
    double size = 27;
    paint::setFont(cr, paint::Face::SerifBold, size);
    // Long titles get smaller letters so that they stay on the sphere's shoulder.
    while (paint::textWidth(cr, title) > 330 && size > 18)
        paint::setFont(cr, paint::Face::SerifBold, size -= 1);
    // A flatter arc than the sphere's own edge, so that its ends stay clear of the text below.
    const double lift = 130;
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

gen::RgbImage renderGamesPage(const gen::RgbImage& backdrop) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "ORVANTA GAMES");
    headingText(cr, "Orvanta supports many of\nthe top PC games, including:", 120, 380, 17);
    // The stage: a wide, flat, dark violet ellipse.
    cairo_new_path(cr);
    paint::ellipsePath(cr, 318.5, 217.5, 181.5, 52.5);
    paint::setSource(cr, paint::radialGradient(
                             318.5, 205, 10, 318.5, 217.5, 181.5,
                             {{0, {0.16, 0.05, 0.30}}, {0.7, {0.09, 0.02, 0.19}}, {1, {0.05, 0.01, 0.12}}}));
    cairo_fill_preserve(cr);
    paint::setGold(cr, 165, 270, 0.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    bodyText(
        cr,
        "For the latest games information, read the Orvanta news every week, or visit the Orvanta web site "
        "at www.orvanta.net",
        300, 330, 13.5, 17);
    drawButtonUnder(cr, {274, 399, 99, 22}, "RETURN");
    return canvas.image();
}

} // namespace screens
