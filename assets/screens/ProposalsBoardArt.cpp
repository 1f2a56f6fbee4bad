/*
 * Paints the notice board with its search panel, counters and two proposals on one canvas. The
 * order of the calls is the layering: main screen, disc, heading, the three panels and finally the
 * buttons. Positions are picture pixels tied to the places of the lessons' labels, so the list
 * box, its column constants and the text positions in drawProposals have to move together.
 */
#include "screens/ProposalsBoardArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/RowIcons.h"
#include "paint/Text.h"

#include <string>

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

// The lessons' labels lie over the list's first two rows (their places are twips / 15) and
// cover the entries painted there, which start a little right of every label's left edge.
constexpr Box kList{160, 122, 330, 114};
constexpr double kHeadH = 13;
// Row tops, unlike baselines: the first row starts where the heads end, 122 + 13 = 135.
// drawProposals adds 9 to get the baselines 144 and 155.5.
constexpr double kRowTop[2] = {135, 146.5};
// Left edges of the column heads. In the first two columns an icon comes before the text, which
// starts 15 pixels after the icon's x: 164 and 179 for the game, 262 and 277 for the proposer.
constexpr double kGameX = 160, kProposerX = 259, kTimeX = 364, kSlotsX = 428, kSkillX = 458;

// Time and skill are the same in both rows, so they are literals in drawProposals and have no
// field here.
struct Proposal {
    const char* game;
    const char* proposer;
    const char* slots;
};
constexpr Proposal kRows[2] = {{"Duke Nukem 3D", "AVATAR", "6"}, {"Descent2", "Rud", "7"}};

void drawSearchPanel(cairo_t* cr) {
    pc::drawWindow(cr, {6, 46, 146, 262}, "Search");
    const char* fields[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    for (int i = 0; i < 5; ++i) {
        // Baseline of the caption, with the field 4 pixels below it. The last field ends at 236 +
        // 4 + 14 = 254, clear of the Search button at 276.
        const double y = 84 + i * 38;
        pc::dialogText(cr, fields[i], 16, y, 10);
        pc::drawField(cr, {16, y + 4, 124, 14});
    }
    pc::drawButton(cr, {40, 276, 76, 20}, "Search", pc::ButtonLook::Orange);
}

void drawCounters(cairo_t* cr) {
    pc::drawWindow(cr, {160, 56, 344, 58}, "Proposals");
    const char* names[3] = {"Users on line", "Game players", "Proposals"};
    const char* values[3] = {"128", "46", "2"};
    for (int i = 0; i < 3; ++i) {
        // Counters stand 112 pixels apart, at 172, 284 and 396. The last field ends at 396 + 72 +
        // 28 = 496, inside the window's right edge at 504.
        const double x = 172 + i * 112;
        pc::dialogText(cr, names[i], x, 96, 10);
        pc::drawField(cr, {x + 72, 86, 28, 13});
        pc::dialogText(cr, values[i], x + 76, 96.5, 10);
    }
}

void drawProposals(cairo_t* cr) {
    pc::drawListBox(cr, kList);
    pc::drawColumnHeads(cr, {kList.x, kList.y, kList.w, kHeadH},
                        {"Game", "Proposer", "Time", "Slots", "Skill"},
                        {kGameX, kProposerX, kTimeX, kSlotsX, kSkillX});
    for (int r = 0; r < 2; ++r) {
        const double top = kRowTop[r], base = top + 9;
        pc::drawGameIcon(cr, kGameX + 4, top);
        pc::dialogText(cr, kRows[r].game, 179, base, 10);
        pc::drawMemberIcon(cr, kProposerX + 3, top);
        pc::dialogText(cr, kRows[r].proposer, 277, base, 10);
        pc::dialogText(cr, "NOW", 367, base, 10);
        pc::dialogText(cr, kRows[r].slots, 438, base, 10);
        pc::dialogText(cr, "1-10", 463, base, 10);
    }
}
} // namespace

gen::RgbImage renderProposalsBoard() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    pc::MainScreen look;
    look.status = {"00:14", "21:47 17/02", 0, 0, false, false};
    look.topRight = pc::Icon::Disconnect;
    pc::drawMainScreen(cr, look);
    pc::drawPurpleDisc(cr, 330, 202, 168);
    // centredText takes neither a font nor a colour, so both are set on the context first.
    paint::setFont(cr, paint::Face::SansBold, 17);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "NOTICE BOARD", 330, 50);
    drawSearchPanel(cr);
    drawCounters(cr);
    drawProposals(cr);
    // Its centre, (282, 277), is half a pixel from the target's centre, (281.5, 276.5), both
    // across and down.
    pc::drawButton(cr, {247, 267, 70, 20}, "Create", pc::ButtonLook::Orange); // under the Create target
    pc::drawButton(cr, {327, 267, 78, 20}, "Chat area", pc::ButtonLook::Violet);
    pc::drawButton(cr, {415, 267, 60, 20}, "Diary", pc::ButtonLook::Violet);
    pc::drawButton(cr, {311, 298, 110, 20}, "Notice board", pc::ButtonLook::Grey);
    return canvas.image();
}

} // namespace screens
