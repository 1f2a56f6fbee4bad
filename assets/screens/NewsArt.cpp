#include "screens/NewsArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <string>

namespace screens {

namespace {
namespace pc = paint::client;
using paint::Colour;
using pc::Box;

constexpr Box kFrame{24, 40, 464, 294};
constexpr Box kArticle{58, 66, 414, 230}; // the scroll bar stands on its left
constexpr Box kOk{263, 349, 52, 20};      // centred on (289, 359), the OK target's centre
constexpr double kNavY = 315;

constexpr Colour kPanel{0.05, 0.04, 0.13};
constexpr Colour kBody{0.82, 0.82, 0.9};

const char* const kArticleText[] = {
    "The new 64-bit console from Japan arrived in the shops this week, and queues formed before "
    "dawn. Its three-dimensional graphics leave the old 16-bit machines far behind, and the first "
    "racing and platform games already show what it can do.",
    "Prices are high for now, but the makers promise a cut before Christmas. Our reviewers have "
    "played every launch title: read their verdicts on Monday, and tell us in the chat area which "
    "one you would buy first.",
};

void drawFrame(cairo_t* cr) {
    // The title is placed at 57, in the strip between the frame's top at 40 and the article's at
    // 66.
    pc::drawVioletPanel(cr, kFrame, 12, "ORVANTA NEWS", kFrame.y + 17);
}

// The news feature's own badge: a lightning flash in a ring, with its name beside it.
void drawFeatureLogo(cairo_t* cr, double x, double y) {
    // cairo_arc joins itself to any current point with a straight line, so the path is emptied
    // first.
    cairo_new_path(cr);
    cairo_arc(cr, x + 15, y + 15, 14, 0, 2 * paint::kPi);
    paint::setColour(cr, pc::kOrange);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // cairo_stroke has cleared the ring's path, so the flash starts as a shape of its own.
    cairo_move_to(cr, x + 18, y + 4);
    cairo_line_to(cr, x + 9, y + 17);
    cairo_line_to(cr, x + 15, y + 17);
    cairo_line_to(cr, x + 12, y + 27);
    cairo_line_to(cr, x + 22, y + 12);
    cairo_line_to(cr, x + 16, y + 12);
    cairo_close_path(cr);
    paint::setColour(cr, {1.0, 0.85, 0.3});
    cairo_fill(cr);
    paint::setFont(cr, paint::Face::NarrowBold, 15);
    paint::setColour(cr, pc::kOrange);
    paint::leftText(cr, "GAME WIRE", x + 36, y + 14);
    paint::setFont(cr, paint::Face::Sans, 8);
    paint::setColour(cr, kBody);
    paint::leftText(cr, "the week in games", x + 37, y + 25);
}

void drawArticle(cairo_t* cr) {
    cairo_rectangle(cr, kArticle.x, kArticle.y, kArticle.w, kArticle.h);
    paint::setColour(cr, kPanel);
    cairo_fill(cr);
    pc::drawScrollBar(cr, {kArticle.x - pc::kScrollW, kArticle.y, pc::kScrollW, kArticle.h});
    drawFeatureLogo(cr, kArticle.x + 10, kArticle.y + 8);

    // A margin of 12 on both sides gives a left edge of 70 and a text width of 390.
    const double left = kArticle.x + 12, width = kArticle.w - 24;
    paint::setFont(cr, paint::Face::SansBold, 15);
    paint::setColour(cr, {1, 1, 1});
    paint::leftText(cr, "Console war: the 64-bit giant lands", left, kArticle.y + 62);
    cairo_rectangle(cr, left, kArticle.y + 69, width, 1);
    paint::setColour(cr, pc::kOrange);
    cairo_fill(cr);

    // y runs on across paragraphs: 11.5 for a line and 7 more after each paragraph. Nothing stops
    // it at the panel's foot, so longer text has to be checked against the closing line, which is
    // fixed at 286.
    double y = kArticle.y + 86;
    for (const char* text : kArticleText) {
        // wrap measures with the context's current font, so it is set before each paragraph and
        // has to match the size given to dialogText, or lines would break at the wrong width.
        paint::setFont(cr, paint::Face::Sans, 9.5);
        for (const std::string& line : paint::wrap(cr, text, width)) {
            pc::dialogText(cr, line, left, y, 9.5, false, kBody);
            y += 11.5;
        }
        y += 7;
    }
    pc::dialogText(cr, "Next week: Orvanta's first birthday tournament", left, kArticle.bottom() - 10, 10.5,
                   true, {1.0, 0.8, 0.35});
}

void drawNavigation(cairo_t* cr) {
    pc::drawArrow(cr, 214, kNavY, 22, pc::Direction::Left, pc::kOrange);
    pc::drawArrow(cr, 246, kNavY, 22, pc::Direction::Right, pc::kOrange);
    // Starting 9 above kNavY with a height of 18 centres the button on that line.
    pc::drawButton(cr, {270, kNavY - 9, 56, 18}, "Print", pc::ButtonLook::Grey);
}
} // namespace

gen::RgbImage renderNewsPage() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    pc::MainScreen look;
    look.status = {"00:04", pc::serverTime("19:43"), 0, 0};
    look.topRight = pc::Icon::Disconnect;
    pc::drawMainScreen(cr, look);
    drawFrame(cr);
    drawArticle(cr);
    drawNavigation(cr);
    pc::drawButton(cr, kOk, "OK", pc::ButtonLook::Orange);
    return canvas.image();
}

} // namespace screens
