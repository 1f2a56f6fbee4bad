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

namespace {
// A flatter arc than the sphere's own edge, so that its ends stay clear of the text below.
constexpr double kTitleLift = 130;
constexpr double kTitleCx = page::kSphereX, kTitleCy = page::kSphereY + kTitleLift;
constexpr double kTitleRadius = page::kSphereR - 38 + kTitleLift;
// The letters' outlines stay clear of the sphere's 3-pixel rim.
constexpr double kTitleMargin = 4;

// Whether every point of the title's outline, at the current font size, lies inside the sphere.
bool titleInsideSphere(cairo_t* cr, const std::string& title) {
    paint::arcTextPath(cr, title, kTitleCx, kTitleCy, kTitleRadius, paint::Arc::Over, 1.0);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    const double limit = page::kSphereR - kTitleMargin;
    bool inside = true;
    for (int i = 0; i < path->num_data && inside; i += path->data[i].header.length) {
        if (path->data[i].header.type == CAIRO_PATH_CLOSE_PATH) continue;
        const double dx = path->data[i + 1].point.x - page::kSphereX;
        const double dy = path->data[i + 1].point.y - page::kSphereY;
        inside = dx * dx + dy * dy <= limit * limit;
    }
    cairo_path_destroy(path);
    return inside;
}
} // namespace

void drawPageTitle(cairo_t* cr, const std::string& title) {
    double size = 27;
    paint::setFont(cr, paint::Face::SerifBold, size);
    // Long titles get smaller letters so that they stay on the sphere's shoulder, with both
    // ends inside its rim.
    while (paint::textWidth(cr, title) > 330 && size > 18)
        paint::setFont(cr, paint::Face::SerifBold, size -= 1);
    while (!titleInsideSphere(cr, title) && size > 14)
        paint::setFont(cr, paint::Face::SerifBold, size -= 0.5);
    paint::goldArcText(cr, title, kTitleCx, kTitleCy, kTitleRadius, paint::Arc::Over, size,
                       paint::Face::SerifBold, 0.1, 1.0);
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
