#include "screens/BoardLessonsArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <string>
#include <vector>

namespace screens {

namespace {
namespace pc = paint::client;
using paint::Colour;
using pc::Box;

// Dividing by 2.0 keeps the half pixel of an odd width: kLogoTarget gives 433 + 32.5 = 465.5.
double centreX(gen::Rect r) {
    return r.x + r.w / 2.0;
}
double centreY(gen::Rect r) {
    return r.y + r.h / 2.0;
}

// The client's frame round the help page, as on the notice board it replaces: help and
// disconnect at the top right, offers, news and competitions at the bottom left, the logo at
// the bottom right.
void drawFrame(cairo_t* cr, pc::IconState help) {
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawStatusPanel(cr, 5, 3, {"00:06", pc::serverTime("19:45"), 0, 0});
    const double topY = centreY(board::kHelpTarget), bottomY = centreY(board::kNewsTarget);
    pc::drawRoundIcon(cr, centreX(board::kHelpTarget), topY, 16, pc::Icon::Help, help);
    pc::drawRoundIcon(cr, centreX(board::kHelpTarget) + 39, topY, 16, pc::Icon::Disconnect);
    const double news = centreX(board::kNewsTarget), comps = centreX(board::kCompsTarget);
    pc::drawRoundIcon(cr, 2 * news - comps, bottomY, 16, pc::Icon::Offers);
    pc::drawRoundIcon(cr, news, bottomY, 16, pc::Icon::News);
    pc::drawRoundIcon(cr, comps, bottomY, 16, pc::Icon::Competitions);
    pc::drawLogoBadge(cr, centreX(board::kLogoTarget), centreY(board::kLogoTarget), 21);
}

void lamp(cairo_t* cr, double cx, double cy, bool lit) {
    cairo_save(cr);
    // Without a fresh path, cairo_arc would draw a line from any current point left by earlier
    // drawing, and the rim's stroke would show it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 3.5, 0, 2 * paint::kPi);
    if (lit)
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.25);
    else
        cairo_set_source_rgb(cr, 0.35, 0.38, 0.36);
    // Preserving the path lets the same circle be stroked as the rim; that stroke clears it before
    // the highlight's arc begins.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, cx - 1, cy - 1, 1.1, 0, 2 * paint::kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A head and shoulders in white, at (cx, cy) and scale s (the height is about 2 s).
void person(cairo_t* cr, double cx, double cy, double s, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_arc(cr, cx, cy - 0.42 * s, 0.34 * s, 0, 2 * paint::kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 0.75 * s, cy + 0.85 * s);
    // The shoulders peak 0.25 s below cy while the head ends 0.08 s above it, so a gap keeps the
    // two shapes apart.
    cairo_curve_to(cr, cx - 0.75 * s, cy + 0.05 * s, cx + 0.75 * s, cy + 0.05 * s, cx + 0.75 * s,
                   cy + 0.85 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Body text in lines no wider than `width`; returns the baseline after the last line.
double text(cairo_t* cr, const std::string& words, double x, double y, double width, double size,
            double lineHeight, Colour colour, bool bold = false) {
    cairo_save(cr);
    // wrap measures in the font set here, so it has to have the same size and weight that
    // dialogText is given, or lines could break in the wrong places. The save and restore keep
    // this font from reaching the caller.
    paint::setFont(cr, bold ? paint::Face::SansBold : paint::Face::Sans, size);
    for (const std::string& line : paint::wrap(cr, words, width)) {
        pc::dialogText(cr, line, x, y, size, bold, colour);
        y += lineHeight;
    }
    cairo_restore(cr);
    return y;
}
} // namespace

gen::RgbImage renderLogoPopup(const gen::RgbImage& board) {
    const gen::Rect r = board::kPopup;
    // The canvas begins at the pop-up's own corner, so board positions below have r.x and r.y
    // taken off. The board still shows outside the rounded corners.
    gen::Canvas canvas(board.crop(r));
    cairo_t* cr = canvas.cr();
    paint::roundedRect(cr, 1, 1, r.w - 2, r.h - 2, 8);
    {
        paint::Pattern p = paint::verticalGradient(0, r.h, pc::kVioletLight, pc::kViolet, pc::kVioletDark);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.86, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The friends entry lies under its target; the others at the same spacing.
    const double friendsX = centreX(board::kFriendsTarget) - r.x, y = centreY(board::kFriendsTarget) - r.y;
    // A quarter of the pop-up's width of 198, so the four entries fit across it.
    const double step = 49.5;
    struct Entry {
        const char* caption;
        pc::Icon icon;
    };
    const Entry entries[4] = {{"Profile", pc::Icon::Details},
                              {"Clubs", pc::Icon::Games},
                              {"Friends", pc::Icon::Details},
                              {"About", pc::Icon::Help}};
    for (int i = 0; i < 4; ++i) {
        // Counts from index 2, the friends entry, whose x is 426.5 - 300 = 126.5; the others fall
        // at 27.5, 77 and 176. Reordering the entries would move Friends off its target.
        const double x = friendsX + (i - 2) * step;
        pc::drawRoundIcon(cr, x, y, 16, entries[i].icon);
        if (i == 2) person(cr, x + 5.5, y - 1, 6, 0.75); // a second friend beside the first
        pc::drawCaption(cr, entries[i].caption, x, y + 29, 8.5, {1, 1, 1});
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_rectangle(cr, 8, 68, r.w - 16, 1);
    cairo_fill(cr);
    pc::drawCaption(cr, "ORVANTA", r.w / 2.0, 79, 7.5, {1, 0.86, 0.5});
    return canvas.image();
}

gen::RgbImage renderFriendsWindow(const gen::RgbImage& board) {
    const gen::Rect r = board::kFriendsWindow;
    // Coordinates below are local to this crop, not to the board.
    gen::Canvas canvas(board.crop(r));
    cairo_t* cr = canvas.cr();
    // Its edge and shadow leave the image's corners to the board.
    pc::drawWindow(cr, {1, 1, double(r.w) - 6, double(r.h) - 7}, "Friends");
    pc::dialogText(cr, "Your friends on Orvanta", 12, 37, 10, true);
    pc::drawColumnHeads(cr, {12, 43, 255, 13}, {"Nickname", "Where"}, {12, 112});
    pc::drawListBox(cr, {12, 58, 255, 118});
    struct Friend {
        const char *nickname, *where;
        bool on;
    };
    const Friend friends[] = {
        {"SPUDNUKEM", "Playing Duke Nukem 3D", true},
        {"FRAGMASTER", "Notice board", true},
        {"VEK", "Chat area", true},
        {"RAZORBACK", "Off line", false},
        {"MOONDANCER", "Off line", false},
        {"TINSEL", "Off line", false},
    };
    // Six rows of 14 run from 60 to 144, inside the list box that ends at 176; two more would
    // still fit.
    double y = 60;
    for (const Friend& f : friends) {
        // One flag drives the lamp, the bold nickname and the colour of the second column, so a
        // row cannot show mixed states.
        lamp(cr, 19, y + 5.5, f.on);
        pc::dialogText(cr, f.nickname, 27, y + 9, 9.5, f.on);
        pc::dialogText(cr, f.where, 115, y + 9, 9.5, false, f.on ? Colour{0, 0, 0} : Colour{0.45, 0.43, 0.5});
        y += 14;
    }
    const char* buttons[4] = {"Add", "Remove", "Message", "Close"};
    // Buttons 62 wide at steps of 69 leave gaps of 7, and the last one ends at 281, inside the
    // window's right edge at 291.
    for (int i = 0; i < 4; ++i)
        pc::drawButton(cr, {12.0 + i * 69, 188, 62, 19}, buttons[i],
                       i == 3 ? pc::ButtonLook::Orange : pc::ButtonLook::Violet);
    text(cr, "A green lamp shows a friend who is on line now.", 12, 228, 260, 9, 11, {0.2, 0.12, 0.3});
    return canvas.image();
}

namespace {
// A step of 38 leaves 5 between buttons. The second topic therefore starts at 118, below the end
// of kHelpDetail at 115, and no part of it gets into the detail's crop.
constexpr double kTopicW = 69, kTopicH = 33, kTopicStep = 38;
// The 2 centres the 33 high button in the 37 high detail: it spans 80 to 113 within 78 to 115,
// leaving a strip above and below for the halo.
const double kTopicX = board::kHelpDetail.x, kTopicY = board::kHelpDetail.y + 2;
const char* const kTopics[5][2] = {{"Orvanta", "on the web"},
                                   {"Getting", "started"},
                                   {"The notice", "board"},
                                   {"Chat", "areas"},
                                   {"Locker", "rooms"}};

// Draws in help page coordinates, so a cropped canvas has to be translated first. The button gets
// an empty label because its caption takes two lines, drawn separately over it.
void topic(cairo_t* cr, double y, const char* const lines[2], pc::ButtonLook look) {
    pc::drawButton(cr, {kTopicX, y, kTopicW, kTopicH}, "", look);
    const Colour ink = {1, 1, 1};
    pc::drawCaption(cr, lines[0], kTopicX + kTopicW / 2, y + 14, 9, ink);
    pc::drawCaption(cr, lines[1], kTopicX + kTopicW / 2, y + 25, 9, ink);
}
} // namespace

gen::RgbImage renderHelpPage() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    drawFrame(cr, pc::IconState::Lit);
    pc::drawWindow(cr, {14, 42, 484, 262}, "Orvanta Help");
    for (int i = 0; i < 5; ++i)
        topic(cr, kTopicY + i * kTopicStep, kTopics[i], pc::ButtonLook::Violet);
    const Box page{124, 72, 352, 216};
    pc::drawField(cr, page);
    pc::drawScrollBar(cr, {page.right() - pc::kScrollW, page.y, pc::kScrollW, page.h});
    pc::dialogText(cr, "Welcome to Orvanta Help", 132, 90, 13, true, {0.3, 0.12, 0.55});
    // From here y carries the layout down the page: the questions follow the last wrapped line,
    // and the closing text follows the questions. Longer wording pushes down what comes after it,
    // and nothing here checks that it still fits the page, which ends at 288.
    double y = text(cr,
                    "Choose a topic on the left to read about it. These pages answer the questions "
                    "that new members ask most often:",
                    132, 108, 322, 9.5, 12, {0, 0, 0});
    for (const char* q : {"How do I join a game that someone has proposed?", "How do I make my own proposal?",
                          "Where do I find my friends?", "What do the lamps on the status panel mean?"}) {
        // Raised 3 above the baseline so that the bullet sits beside the middle of the letters.
        cairo_arc(cr, 136, y - 3, 1.8, 0, 2 * paint::kPi);
        cairo_set_source_rgb(cr, 0.95, 0.5, 0.08);
        cairo_fill(cr);
        pc::dialogText(cr, q, 142, y, 9.5, false, {0, 0, 0});
        y += 13;
    }
    text(cr,
         "Still stuck? The Orvanta web site has the latest news of the service and a help desk "
         "that answers by e-mail.",
         132, y + 8, 322, 9.5, 12, {0, 0, 0});
    // These literals put the button's centre at (289, 359.5), on the middle of kOkTarget; changing
    // that rectangle does not move the button.
    pc::drawButton(cr, {262, 350, 54, 19}, "OK", pc::ButtonLook::Orange);
    return canvas.image();
}

gen::RgbImage renderHelpDetail(const gen::RgbImage& helpPage) {
    const gen::Rect r = board::kHelpDetail;
    gen::Canvas canvas(helpPage.crop(r));
    cairo_t* cr = canvas.cr();
    // Shifts the page's coordinates onto the crop, so centreX, centreY and topic work here
    // unchanged. It has to come before the halo becomes the source, since cairo fixes a pattern to
    // the transform in force at that moment.
    cairo_translate(cr, -r.x, -r.y);
    // The glow fades out at 37 from the centre, while the detail's corners are about 39 away, so
    // the corners keep the page's pixels.
    paint::Pattern halo(cairo_pattern_create_radial(centreX(r), centreY(r), 10, centreX(r), centreY(r), 37));
    paint::addStop(halo.get(), 0, {1.0, 0.85, 0.3}, 0.9);
    paint::addStop(halo.get(), 1, {1.0, 0.6, 0.1}, 0.0);
    cairo_set_source(cr, halo.get());
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    // Drawn after the halo, so the glow does not tint the button and shows only where the button
    // leaves it uncovered.
    topic(cr, kTopicY, kTopics[0], pc::ButtonLook::Orange);
    return canvas.image();
}

} // namespace screens
