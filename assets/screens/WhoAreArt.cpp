/*
 * Draws the two pages of the who-are-you lesson, each a purple disc with its controls over the
 * same main screen. renderWhoAre draws the screen and then hands its context to one page function.
 * The controls are placed from the rectangles in the header, so they stay lined up with the
 * lesson's own labels and target.
 */
#include "screens/WhoAreArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Text.h"

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

constexpr double kDiscX = 258, kDiscY = 192, kDiscR = 150;

Box box(gen::Rect r) {
    return {double(r.x), double(r.y), double(r.w), double(r.h)};
}

// Centres the text on cx, with y as its baseline, and restores the context so that font and colour
// do not reach the caller.
void whiteText(cairo_t* cr, const std::string& text, double cx, double y, double size, bool bold = false) {
    cairo_save(cr);
    paint::setFont(cr, bold ? paint::Face::SansBold : paint::Face::Sans, size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, text, cx, y);
    cairo_restore(cr);
}

void drawStart(cairo_t* cr) {
    pc::drawPurpleDisc(cr, kDiscX, kDiscY, kDiscR, "WHO ARE YOU?");
    const Box nick = box(whoare::kNickname);
    const double cx = nick.x + nick.w / 2;
    whiteText(cr, "Enter your nickname, or select", cx, 127, 10);
    whiteText(cr, "one from the list below", cx, 140, 10);
    pc::drawField(cr, nick);
    // The list is narrower than the nickname box by the width of a scroll bar.
    pc::drawListBox(cr, {nick.x, 173, nick.w - pc::kScrollW, 44});
    // NEW USER lies centred under the lesson's target; DELETE USER is dimmed beside it.
    const gen::Rect t = whoare::kNewUser;
    // The target's centre is (306.5, 253.5), so NEW USER spans x 275.5 to 337.5. DELETE USER is
    // placed back from its left edge by a gap of 6 and its own width of 78, and spans 191.5 to
    // 269.5.
    const double ncx = t.x + t.w / 2.0, ncy = t.y + t.h / 2.0;
    pc::drawButton(cr, {ncx - 31, ncy - 9.5, 62, 19}, "NEW USER", pc::ButtonLook::Orange);
    pc::drawButton(cr, {ncx - 31 - 6 - 78, ncy - 9.5, 78, 19}, "DELETE USER", pc::ButtonLook::Orange, true);
    pc::drawButton(cr, {cx - 40, 276, 80, 19}, "CONNECT", pc::ButtonLook::Orange);
}

void drawDialIn(cairo_t* cr) {
    pc::drawPurpleDisc(cr, kDiscX, kDiscY, kDiscR, "CONNECTING TO");
    const Box progress = box(whoare::kProgress);
    const double cx = progress.x + progress.w / 2;
    cairo_save(cr);
    paint::setFont(cr, paint::Face::SansBold, 30);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    // The dark copy goes first, offset by 1.5 pixels, so that the gold name lies over its shadow.
    paint::centredText(cr, "ORVANTA", cx + 1.5, 137.5);
    paint::setColour(cr, {1.0, 0.85, 0.45});
    paint::centredText(cr, "ORVANTA", cx, 136);
    cairo_restore(cr);
    pc::drawField(cr, progress);
    cairo_save(cr);
    paint::setFont(cr, paint::Face::Sans, 11);
    paint::setColour(cr, pc::kText);
    paint::centredText(cr, "Dialing....", cx, progress.y + 11);
    cairo_restore(cr);
    whiteText(cr, "Please wait...", cx, 222, 10, true);
    pc::drawButton(cr, {cx - 38, 248, 76, 19}, "CANCEL", pc::ButtonLook::Orange);
}
} // namespace

gen::RgbImage renderWhoAre(WhoArePage page) {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    pc::drawMainScreen(canvas.cr(), pc::MainScreen{});
    if (page == WhoArePage::Start)
        drawStart(canvas.cr());
    else
        drawDialIn(canvas.cr());
    return canvas.image();
}

} // namespace screens
