#include "screens/NoticeboardArt.h"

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
using pc::Box;

constexpr Box kPanel{148, 44, 360, 272};
constexpr Box kProposals{156, 66, 344, 244};
// The list's white rows start under its column heads; the labels lie over its first two rows.
constexpr Box kList{176, 120, 316, 94};
constexpr double kHeadH = 13;
constexpr double kColumns[5] = {176, 272, 364, 428, 459}; // game, proposer, time, slots, skill
constexpr double kRowBaseline[2] = {144.5, 156.5};
constexpr Box kSearch{8, 48, 134, 262};

struct Entry {
    const char* game;
    const char* proposer;
    const char* time;
    const char* slots;
    const char* skill;
};
constexpr Entry kEntries[2] = {{"Duke Nukem 3D", "SPUDNUKEM", "NOW", "6", "1-10"},
                               {"Descent 2", "Rud", "NOW", "5", "1-10"}};

void drawPanel(cairo_t* cr) {
    paint::roundedRect(cr, kPanel.x + 2, kPanel.y + 3, kPanel.w, kPanel.h, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    paint::roundedRect(cr, kPanel.x, kPanel.y, kPanel.w, kPanel.h, 10);
    {
        paint::Pattern p = paint::verticalGradient(kPanel.y, kPanel.bottom(), pc::kVioletLight, pc::kViolet,
                                                   pc::kVioletDark);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    paint::setColour(cr, {0.1, 0.03, 0.2});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 13);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    paint::centredText(cr, "NOTICE BOARD", kPanel.x + kPanel.w / 2 + 1, kPanel.y + 17);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "NOTICE BOARD", kPanel.x + kPanel.w / 2, kPanel.y + 16);

    paint::roundedRect(cr, kProposals.x, kProposals.y, kProposals.w, kProposals.h, 6);
    cairo_set_source_rgba(cr, 0.08, 0.02, 0.18, 0.55);
    cairo_fill(cr);
    pc::dialogText(cr, "Proposals", kProposals.x + 8, kProposals.y + 13, 10, true, {1, 1, 1});
}

// A counter: its caption over a dark readout with the figure.
void drawCounter(cairo_t* cr, double x, const char* caption, const char* figure) {
    const double y = 86;
    pc::dialogText(cr, caption, x, y, 7.5, true, {1, 1, 1});
    paint::roundedRect(cr, x, y + 3, 58, 15, 2);
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.68, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 9);
    cairo_set_source_rgb(cr, 0.55, 1.0, 0.55);
    paint::centredText(cr, figure, x + 29, y + 14.5);
}

void drawList(cairo_t* cr) {
    pc::drawListBox(cr, kList, pc::ScrollSide::Left);
    pc::drawColumnHeads(cr, {kList.x, kList.y, kList.w, kHeadH},
                        {"Game", "Proposer", "Time", "Slots", "Skill"}, {kColumns, kColumns + 5});
    for (int row = 0; row < 2; ++row) {
        const Entry& e = kEntries[row];
        const double y = kRowBaseline[row];
        pc::dialogText(cr, e.game, 179, y, 9);
        pc::dialogText(cr, e.proposer, 277, y, 9);
        pc::dialogText(cr, e.time, 367, y, 9);
        paint::setFont(cr, paint::Face::Sans, 9);
        paint::setColour(cr, pc::kText);
        paint::centredText(cr, e.slots, 444, y);
        pc::dialogText(cr, e.skill, 462, y, 9);
    }
}

void drawCommands(cairo_t* cr) {
    pc::dialogText(cr, "Double-click a proposal to join its game.", kProposals.x + 12, 236, 9.5, false,
                   {0.95, 0.92, 1.0});
    // Create lies under the proposal lesson's create target.
    pc::drawRoundIcon(cr, 225, 276.5, 9, pc::Icon::Refresh);
    pc::drawButton(cr, {247, 267, 70, 19}, "Create");
    pc::drawButton(cr, {323, 267, 80, 19}, "Chat area");
    pc::drawButton(cr, {409, 267, 60, 19}, "Diary");
    pc::drawButton(cr, {323, 290, 110, 18}, "Notice board");
}

void drawSearch(cairo_t* cr) {
    pc::drawWindow(cr, kSearch, "Search");
    const char* fields[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    for (int i = 0; i < 5; ++i) {
        const double y = 84 + 34 * i;
        pc::dialogText(cr, fields[i], kSearch.x + 9, y - 4, 10);
        pc::drawField(cr, {kSearch.x + 9, y, kSearch.w - 18, 13});
    }
    pc::drawButton(cr, {kSearch.x + 22, 274, kSearch.w - 44, 20}, "Search", pc::ButtonLook::Orange);
}
} // namespace

gen::RgbImage renderNoticeboard() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawStatusPanel(cr, 5, 3, {"00:05", "19:44 14/03/97", 0, 0});
    // The icons and the logo lie under the targets of the friends, news and help lessons.
    pc::drawRoundIcon(cr, 438, 27, 16, pc::Icon::Help);
    pc::drawRoundIcon(cr, 477, 27, 16, pc::Icon::Disconnect);
    pc::drawRoundIcon(cr, 23.5, 354.5, 16, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 73.5, 354.5, 16, pc::Icon::News);
    pc::drawRoundIcon(cr, 123.5, 354.5, 16, pc::Icon::Competitions);
    drawPanel(cr);
    pc::drawLogoBadge(cr, 465.5, 326.5, 21);
    drawCounter(cr, 244, "ON LINE", "127");
    drawCounter(cr, 331, "PLAYING", "38");
    drawCounter(cr, 418, "PROPOSALS", "2");
    drawList(cr);
    drawCommands(cr);
    drawSearch(cr);
    return canvas.image();
}

} // namespace screens
