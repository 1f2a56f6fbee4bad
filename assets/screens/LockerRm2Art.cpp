#include "screens/LockerRm2Art.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Text.h"

#include <cmath>
#include <string>

namespace screens::lockerrm2 {

namespace {
namespace pc = paint::client;
using paint::Face;
using pc::Box;

// Lettering on the purple disc.
void discText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold = true) {
    pc::dialogText(cr, text, x, y, size, bold, {1, 1, 1});
}

void tab(cairo_t* cr, Box b, const std::string& caption, bool active) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The shape is 4 pixels taller than the box. A tab at y 35 with height 16 reaches 55, so the
    // list box at 53 overlaps its foot when it is drawn afterwards.
    paint::roundedRect(cr, b.x, b.y, b.w, b.h + 4, 4);
    paint::setColour(cr, active ? pc::kFace : pc::kVioletDark);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    paint::setFont(cr, Face::SansBold, 9.5);
    paint::setColour(cr, active ? paint::Colour{0, 0, 0} : paint::Colour{1, 1, 1});
    paint::centredText(cr, caption, b.x + b.w / 2, b.y + b.h - 4);
}

// The proposer's mark in the roles column: a small gold star.
void star(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // With an empty path the first cairo_line_to acts as a move; a leftover point would add a
    // stray edge to the star.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart, starting straight up. Even ones are at r and odd ones
        // at 0.45 r, so r = 5.5 gives inner corners at about 2.5.
        double a = -paint::kPi / 2 + i * paint::kPi / 5, rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    paint::setColour(cr, paint::kGold);
    cairo_fill_preserve(cr);
    paint::setColour(cr, paint::kGoldDark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A caption over a small field that holds a value.
void detail(cairo_t* cr, double y, const std::string& caption, const std::string& value) {
    // The other positions hang on y: for 82 the field runs from 86 to 99 and the value is written
    // at 96.
    discText(cr, caption, 18, y, 9);
    pc::drawField(cr, {18, y + 4, 120, 13});
    pc::dialogText(cr, value, 21, y + 14, 9.5);
}

// A dark, see-through panel that keeps white lettering readable off the disc too.
void panel(cairo_t* cr, Box b) {
    cairo_save(cr);
    paint::roundedRect(cr, b.x, b.y, b.w, b.h, 6);
    // The fill is mostly opaque, so a panel has to be drawn before the lettering and fields that
    // stand on it.
    cairo_set_source_rgba(cr, 0.12, 0.03, 0.26, 0.82);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void counter(cairo_t* cr, double y, const std::string& caption, const std::string& value) {
    discText(cr, caption, 411, y, 8);
    pc::drawField(cr, {411, y + 4, 42, 13});
    paint::setFont(cr, Face::SansBold, 9.5);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // 432 is the middle of the field, 411 + 42 / 2, so the value stays centred whatever its
    // length.
    paint::centredText(cr, value, 432, y + 14);
}

void drawRoom(cairo_t* cr) {
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawPurpleDisc(cr, 300, 190, 178);
    pc::drawStatusPanel(cr, 5, 3, {"00:12", pc::serverTime("20:31"), 1, 1, true, true});
    pc::drawRoundIcon(cr, 455, 19, 15, pc::Icon::Help);
    pc::drawRoundIcon(cr, 490, 19, 15, pc::Icon::Disconnect);
    pc::drawRoundIcon(cr, 21, 364, 15, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 56, 364, 15, pc::Icon::News);
    pc::drawRoundIcon(cr, 91, 364, 15, pc::Icon::Competitions);
    pc::drawLogoBadge(cr, 489, 361, 20);
    pc::drawServiceName(cr, 428, 369, 14);

    paint::setFont(cr, Face::SansBold, 15);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "LOCKER ROOM", 330, 27);

    // The players tab: the list (Label1 to Label4 lie over its first two rows) and counters.
    tab(cr, {200, 35, 66, 16}, "Players", true);
    tab(cr, {269, 35, 100, 16}, "Game parameters", false);
    // The roles end at 368, where each row's small button stands.
    pc::drawListBox(cr, {200, 53, 188, 64});
    pc::drawColumnHeads(cr, {200, 53, 188, 13}, {"Player", "Role", ""}, {200, 300, 370});
    star(cr, 307.5, 75.5, 5.5);
    for (double top : {69.0, 82.0, 95.0})
        pc::drawButton(cr, {372, top + 1, 14, 11}, "i", pc::ButtonLook::Grey);
    panel(cr, {405, 54, 54, 66});
    counter(cr, 63, "PLAYERS", "1");
    counter(cr, 92, "SLOTS", "1 of 6");

    // The proposed game.
    panel(cr, {10, 50, 136, 186});
    discText(cr, "YOUR GAME", 18, 65, 10.5);
    detail(cr, 82, "Game", "Racing");
    detail(cr, 112, "Club", "None");
    detail(cr, 142, "Proposer", "QUARTZLING");
    detail(cr, 172, "Time", "Now");
    detail(cr, 202, "Skill level", "1 to 10");

    // The chat: names beside messages (Label6 and Label7 hold the first line, the lines
    // after it lie over the same columns).
    pc::drawListBox(cr, {160, 131, 331, 129});
    pc::drawColumnHeads(cr, {160, 131, 331, 13}, {"Name", "Message"}, {160, 255});
    cairo_set_source_rgb(cr, 0.55, 0.52, 0.62);
    cairo_rectangle(cr, 255, 144, 2, 116);
    cairo_fill(cr);
    discText(cr, "Type a message and press Enter", 160, 268.5, 8.5);
    pc::drawField(cr, {158, 272, 241, 15}); // Label5

    pc::drawButton(cr, {180, 294, 98, 27}, "Withdraw", pc::ButtonLook::Orange);
    pc::drawButton(cr, {288, 294, 98, 27}, "Start", pc::ButtonLook::Violet, true);
    pc::drawButton(cr, {234, 330, 100, 20}, "Notice board", pc::ButtonLook::Grey);
}

// Positions count from the panel's own corner; add kPanel.x and kPanel.y to get places in the
// room.
void drawPanel(cairo_t* cr) {
    pc::drawWindow(cr, {0, 0, double(kPanel.w), double(kPanel.h)}, "Challenge");
    pc::drawRoundIcon(cr, 30, 50, 14, pc::Icon::Games, pc::IconState::Lit);
    pc::dialogText(cr, "VEK challenges you!", 52, 48, 12, true);
    pc::dialogText(cr, "VEK would like to play your game.", 52, 62, 9.5);
    pc::drawField(cr, {14, 76, 225, 46});
    pc::dialogText(cr, "Game: Racing", 20, 90, 10);
    pc::dialogText(cr, "Skill level: 1 to 10", 20, 104, 10);
    pc::dialogText(cr, "VEK's skill: 6", 20, 118, 10);
    pc::dialogText(cr, "Accept the challenge, or reject it?", 14, 138, 10, true);
    // Accept lies under the accept target's centre (74.5, 158.5 of the panel).
    pc::drawButton(cr, {40, 149, 69, 19}, "Accept", pc::ButtonLook::Orange);
    pc::drawButton(cr, {144, 149, 69, 19}, "Reject", pc::ButtonLook::Violet);
}
} // namespace

gen::RgbImage renderLockerRoom() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    drawRoom(canvas.cr());
    return canvas.image();
}

gen::RgbImage renderChallengePanel() {
    gen::Canvas canvas(kPanel.w, kPanel.h);
    drawPanel(canvas.cr());
    return canvas.image();
}

// Starting from a crop of the room means that pixels the button leaves uncovered match the
// surroundings.
gen::RgbImage renderStartButton(const gen::RgbImage& room) {
    gen::Canvas canvas(room.crop(kStartButton));
    pc::drawButton(canvas.cr(), {0, 0, double(kStartButton.w), double(kStartButton.h)}, "Start",
                   pc::ButtonLook::Violet);
    return canvas.image();
}

gen::RgbImage renderWhileAccepting(const gen::RgbImage& room) {
    gen::Canvas canvas(room);
    // The greeting stays in the disabled message box, dimmed, while the panel is open.
    paint::setFont(canvas.cr(), Face::Sans, 11);
    cairo_set_source_rgb(canvas.cr(), 0.5, 0.5, 0.5);
    paint::leftText(canvas.cr(), "Hello Vek", kMessageBox.x, kMessageBox.y + 10);
    // The panel goes on last because it lies in front: it reaches y 277, five pixels into the
    // message box that starts at 272.
    canvas.paint(renderChallengePanel(), kPanel.x, kPanel.y);
    return canvas.image();
}

gen::RgbImage renderWhileStarting(const gen::RgbImage& room) {
    gen::Canvas canvas(room);
    // The piece was cut out with this same rectangle, so it lands where it came from.
    canvas.paint(renderStartButton(room), kStartButton.x, kStartButton.y);
    return canvas.image();
}

} // namespace screens::lockerrm2
