#include "screens/TutorialMenuArt.h"

#include "gen/Canvas.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Shapes.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace tutor {
namespace {
// Top edges in twips, 15 to the pixel. Rounded, they give 6, 42, 72 and so on to 402, so from the
// second button on the tops lie 30 pixels apart and the 27-pixel rectangles never overlap. A crop
// of one button therefore takes in nothing of its neighbour's rectangle.
constexpr int kTopTwips[kLessonButtons] = {90,   630,  1080, 1530, 1980, 2435, 2880,
                                           3330, 3785, 4230, 4680, 5130, 5585, 6030};
const char* const kCaptions[kLessonButtons] = {
    "Fast start",   "Set-up",        "Who are you?", "Your details",  "Welcome",
    "Notice board", "Choose a game", "Locker room",  "Your proposal", "Your locker room",
    "Chatting",     "Friends",       "News",         "Help"};
} // namespace

// n must lie in 1 to 14, because n - 1 indexes the table unchecked. Rounding matters for tops that
// are not whole pixels: button 6 has 2435 / 15 = 162.33, which becomes 162.
gen::Rect buttonRect(int n) {
    return {0, int(std::lround(kTopTwips[n - 1] / 15.0)), kButtonW, kButtonH};
}

std::string buttonCaption(int n) {
    return kCaptions[n - 1];
}

// The mapping is a rotation (1 gives 14, 2 gives 1, 14 gives 13), so no two buttons share a number
// and their picture files cannot overwrite each other.
int buttonFileNumber(int n) {
    return n == 1 ? 14 : n - 1;
}
} // namespace tutor

namespace {
using paint::Colour;
using paint::kPi;
using paint::roundedRect;

// Must run first, since its cairo_paint covers the whole canvas. The channel at the end spans y 3
// to 431, which holds the button rectangles from the first top at 6 to the last bottom at 402 + 27
// = 429.
void drawFrame(cairo_t* cr) {
    {
        paint::Pattern p(cairo_pattern_create_linear(0, 0, 200, 480));
        paint::addStop(p.get(), 0, {0.22, 0.07, 0.34});
        paint::addStop(p.get(), 0.5, {0.15, 0.04, 0.25});
        paint::addStop(p.get(), 1, {0.1, 0.02, 0.18});
        cairo_set_source(cr, p.get());
        cairo_paint(cr);
    }
    // A faint sheen across the frame and a bevelled outer edge.
    paint::Pattern sheen(cairo_pattern_create_radial(60, 40, 0, 60, 40, 520));
    paint::addStop(sheen.get(), 0, {0.6, 0.4, 0.9}, 0.16);
    paint::addStop(sheen.get(), 1, {0.6, 0.4, 0.9}, 0.0);
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.55, 0.38, 0.78);
    // The half-pixel offsets centre a one-wide line on a row or column of pixels; on whole
    // coordinates it would be smeared over two.
    cairo_rectangle(cr, 0.5, 0.5, 638, 479);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.06, 0.0, 0.12);
    cairo_rectangle(cr, 1.5, 1.5, 636, 477);
    cairo_stroke(cr);
    // The channel the buttons sit in.
    roundedRect(cr, 0, 3, 116, 428, 6);
    cairo_set_source_rgba(cr, 0.02, 0.0, 0.06, 0.35);
    cairo_fill(cr);
}

void drawTitleBand(cairo_t* cr) {
    const double x = 124, y = 6, w = 510, h = 30;
    roundedRect(cr, x + 1, y + 2, w, h, h / 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, h / 2);
    paint::setSource(cr, paint::verticalGradient(y, y + h, Colour{0.62, 0.42, 0.92}, Colour{0.4, 0.18, 0.7},
                                                 Colour{0.22, 0.07, 0.42}));
    // Filling with preserve keeps the path for the outline stroked below; a plain fill would clear
    // it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.8, 0.68, 1.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, x + 8, y + 3, w - 16, h * 0.42, h * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    // The service's name in gold, then the guide's title in white, centred together.
    paint::setFont(cr, paint::Face::SerifBold, 19);
    // textWidth measures in the font that is current, so each half of the title is measured right
    // after its own font is set.
    const double nameW = paint::textWidth(cr, "ORVANTA");
    paint::setFont(cr, paint::Face::SansBold, 16);
    const double titleW = paint::textWidth(cr, "QUICK-START GUIDE");
    // Name, 12-pixel gap and title are centred as one piece. If they measured 90 and 170, left
    // would be 124 + (510 - 90 - 12 - 170) / 2 = 243, the name would be centred on 288 and the
    // title would start at 345.
    const double left = x + (w - nameW - 12 - titleW) / 2;
    paint::goldText(cr, "ORVANTA", left + nameW / 2, y + 22, 19, paint::Face::SerifBold);
    paint::setFont(cr, paint::Face::SansBold, 16);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    paint::leftText(cr, "QUICK-START GUIDE", left + nameW + 13, y + 22);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::leftText(cr, "QUICK-START GUIDE", left + nameW + 12, y + 21);
}

// Both border lines lie wholly outside kDisplay (the inner one on column 122, the outer on 121,
// with the area starting at 123), so they stay visible when a lesson covers the area itself.
void drawDisplayArea(cairo_t* cr) {
    const gen::Rect d = tutor::kDisplay;
    cairo_set_source_rgb(cr, 0.62, 0.44, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, d.x - 0.5, d.y - 0.5, d.w + 1, d.h + 1);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.28, 0.12, 0.48);
    cairo_rectangle(cr, d.x - 1.5, d.y - 1.5, d.w + 3, d.h + 3);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, d.x, d.y, d.w, d.h);
    cairo_fill(cr);
    const double cx = d.x + d.w / 2.0;
    paint::Pattern glow(cairo_pattern_create_radial(cx, 190, 40, cx, 190, 170));
    paint::addStop(glow.get(), 0, {0.45, 0.2, 0.8}, 0.45);
    paint::addStop(glow.get(), 1, {0.45, 0.2, 0.8}, 0.0);
    cairo_set_source(cr, glow.get());
    // Filling only the display rectangle confines the glow. Its circle reaches up to y 190 - 170 =
    // 20, above the area's top at 44, and cairo_paint would tint the panel there.
    cairo_rectangle(cr, d.x, d.y, d.w, d.h);
    cairo_fill(cr);
    paint::drawStarfield(cr, d.x, d.y, d.w, d.h, 41, 60, 0.6);
    paint::drawLogoDisc(cr, cx, 190, 86, 0.12, 0.3);
    paint::goldText(cr, "ORVANTA", cx, 330, 46, paint::Face::SerifBold);
    paint::setFont(cr, paint::Face::Serif, 18);
    cairo_set_source_rgb(cr, 0.88, 0.82, 1.0);
    paint::centredText(cr, "Where the world comes to play", cx, 364);
}

// Builds the button in layers: glow or shadow, body, outline, inner shadow or gloss, caption, and
// for the fast start an arrow. The save and restore round it keep the font, colour and line width
// from reaching the next button.
void drawLessonButton(cairo_t* cr, int n, LessonButtonLook look) {
    const gen::Rect r = tutor::buttonRect(n);
    const bool fast = n == 1;
    // The shape is smaller than the button's 113x27 rectangle to leave a margin for glow and
    // shadow. For buttons 2 to 14 the glow runs from 0.5 to 26.5 pixels below the rectangle's top,
    // so the cropped picture contains it whole.
    const double x = r.x + (fast ? 1 : 3), w = fast ? 111 : 101;
    const double y = r.y + (fast ? 1 : 2), h = fast ? 25 : 23;
    const bool lit = look == LessonButtonLook::Lit, pressed = look == LessonButtonLook::Pressed;
    cairo_save(cr);
    // cairo_save does not cover the current path, so remains of earlier drawing are dropped here;
    // they would be filled along with the first shape.
    cairo_new_path(cr);
    if (lit) {
        roundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, (h + 3) / 2);
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.5, 0.55);
        cairo_fill(cr);
    }
    // A pressed button casts no shadow, which makes it look level with the panel.
    if (!pressed) {
        roundedRect(cr, x + 1, y + 1.5, w, h, h / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        cairo_fill(cr);
    }
    roundedRect(cr, x, y, w, h, h / 2);
    {
        // Pressed runs from dark at the top to light at the bottom, the reverse of the other two
        // looks, so the face seems to be lit as a hollow.
        paint::Pattern p =
            pressed ? paint::verticalGradient(y, y + h, Colour{0.16, 0.04, 0.32}, Colour{0.3, 0.12, 0.55},
                                              Colour{0.46, 0.26, 0.74})
            : lit   ? paint::verticalGradient(y, y + h, Colour{0.9, 0.72, 1.0}, Colour{0.7, 0.4, 0.98},
                                              Colour{0.46, 0.16, 0.78})
                    : paint::verticalGradient(y, y + h, Colour{0.66, 0.46, 0.94}, Colour{0.44, 0.22, 0.74},
                                              Colour{0.24, 0.07, 0.48});
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    if (lit)
        cairo_set_source_rgb(cr, 1.0, 0.92, 0.6);
    else
        cairo_set_source_rgb(cr, 0.08, 0.01, 0.16);
    cairo_stroke(cr);
    if (pressed) {
        // The inner shadow of a button pushed into the panel.
        cairo_save(cr);
        roundedRect(cr, x, y, w, h, h / 2);
        cairo_clip(cr);
        // Under the even-odd rule only the area between these two shapes is filled. The inner one
        // starts 1.5 pixels right and 3 down but runs past the right and bottom edges, so the clip
        // leaves a dark band along the top and left only.
        roundedRect(cr, x + 1.5, y + 3, w - 1, h + 2, h / 2);
        roundedRect(cr, x - 10, y - 10, w + 20, h + 20, 2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_fill(cr);
        // Ends the clip and the even-odd rule, so that neither affects the caption and arrow.
        cairo_restore(cr);
    } else {
        roundedRect(cr, x + h * 0.35, y + 2, w - h * 0.7, h * 0.38, h * 0.19);
        cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.35 : 0.22);
        cairo_fill(cr);
    }
    const double shift = pressed ? 1 : 0;
    const std::string caption = tutor::buttonCaption(n);
    // The fast start keeps 34 pixels free: 12 before the caption and 22 for the arrow. The caption
    // may reach 12 + 77 = 89 from the left of the shape, and the arrow's ring begins at 111 - 13 -
    // 8.5 = 89.5.
    const double room = fast ? w - 34 : w - 14;
    double size = 12;
    paint::setFont(cr, paint::Face::SansBold, size);
    // Shrinks the caption from 12 in half steps until it fits. At 8 the loop stops whatever the
    // width, so a longer caption could still run past its room. The font left set here is the one
    // measured and drawn with below.
    while (size > 8 && paint::textWidth(cr, caption) > room)
        paint::setFont(cr, paint::Face::SansBold, size -= 0.5);
    const double tx = fast ? x + 12 + shift : x + w / 2 - paint::textWidth(cr, caption) / 2 + shift;
    // The baseline lies 0.36 of the font size below the middle, so a shrunken caption stays
    // vertically centred; at size 12 that is 4.32 pixels. The pressed shift moves caption and
    // arrow one pixel right and down together.
    const double ty = y + h / 2 + size * 0.36 + shift;
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    paint::leftText(cr, caption, tx + 1, ty + 1);
    if (pressed)
        cairo_set_source_rgb(cr, 1.0, 0.86, 0.4);
    else if (lit)
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.85);
    else
        cairo_set_source_rgb(cr, 1, 1, 1);
    paint::leftText(cr, caption, tx, ty);
    if (fast) {
        // The arrow in a small gold ring at the right end.
        const double ax = x + w - 13 + shift, ay = y + h / 2 + shift;
        cairo_arc(cr, ax, ay, 8.5, 0, 2 * kPi);
        paint::setGold(cr, ay - 8.5, ay + 8.5, lit ? 0.6 : 0.1);
        cairo_fill(cr);
        cairo_arc(cr, ax, ay, 6.8, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.3, 0.1, 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, ax - 3.5, ay - 1.6);
        cairo_line_to(cr, ax - 0.2, ay - 1.6);
        cairo_line_to(cr, ax - 0.2, ay - 4.2);
        cairo_line_to(cr, ax + 4.4, ay);
        cairo_line_to(cr, ax - 0.2, ay + 4.2);
        cairo_line_to(cr, ax - 0.2, ay + 1.6);
        cairo_line_to(cr, ax - 3.5, ay + 1.6);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The Q button is the main menu's quit button at the same place in its picture (the two share
// their lit picture), so it stands in a black socket like the main menu's black ground.
void drawQuitButton(cairo_t* cr) {
    const gen::Rect q = tutor::kQuit;
    roundedRect(cr, q.x - 2, q.y - 2, 43, 44, 8);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.24, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint::drawQuitButton(cr, q.x + 19.5, q.y + 20, 19.5, 0.0);
}
} // namespace

// Redraws the whole panel on each call, so a lit or pressed button gets exactly the ground it has
// in the resting picture.
gen::RgbImage renderTutorialMenu(const TutorialMenuState& state) {
    gen::Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    drawFrame(cr);
    drawTitleBand(cr);
    drawDisplayArea(cr);
    // The state's default button, 0, matches no n, and so every button comes out plain; a number
    // above 14 would do the same.
    for (int n = 1; n <= tutor::kLessonButtons; ++n)
        drawLessonButton(cr, n, n == state.button ? state.look : LessonButtonLook::Plain);
    drawQuitButton(cr);
    return canvas.image();
}

} // namespace screens
