/*
 * Paints the notice board picture on one canvas, back to front: the page frame first, then the
 * proposal list, the commands below it and the search panel. The list's columns, text positions
 * and baselines are fixed pixels that must agree with the cells in NoticeboardArt.h, because the
 * lessons' labels cover the entries painted there.
 */
#include "screens/NoticeboardArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Text.h"
#include "screens/ClientPageArt.h"

#include <string>

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

// The list's white rows start under its column heads; the labels lie over its first two rows.
constexpr Box kList{176, 120, 316, 94};
constexpr double kHeadH = 13;
// Left edges of the column heads. Row text starts 3 to 5 pixels further right at its own x values
// in drawList, so moving a column means changing both.
constexpr double kColumns[5] = {176, 272, 364, 428, 459}; // game, proposer, time, slots, skill
// These are baselines, not row tops: 144.5 falls inside kGame1 (y 135 to 148) and 156.5 inside
// kGame2 (y 146 to 157).
constexpr double kRowBaseline[2] = {144.5, 156.5};

struct Entry {
    const char* game;
    const char* proposer;
    const char* time;
    const char* slots;
    const char* skill;
};
constexpr Entry kEntries[2] = {{"Duke Nukem 3D", "SPUDNUKEM", "NOW", "6", "1-10"},
                               {"Descent 2", "Rud", "NOW", "5", "1-10"}};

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
        // Slots is the one centred column, so font and colour are set here first. Its centre, 444,
        // lies midway between those of kSlots1 (443.5) and kSlots2 (444.5).
        paint::setFont(cr, paint::Face::Sans, 9);
        paint::setColour(cr, pc::kText);
        paint::centredText(cr, e.slots, 444, y);
        pc::dialogText(cr, e.skill, 462, y, 9);
    }
}

void drawCommands(cairo_t* cr) {
    pc::dialogText(cr, "Double-click a proposal to join its game.", clientpage::kArea.x + 12, 236, 9.5, false,
                   {0.95, 0.92, 1.0});
    // Create lies under the proposal lesson's create target.
    pc::drawRoundIcon(cr, 225, 276.5, 9, pc::Icon::Refresh);
    // The button's centre, (282, 276.5), is within half a pixel of the create target's, (281.5,
    // 276.5).
    pc::drawButton(cr, {247, 267, 70, 19}, "Create");
    clientpage::drawPageButtons(cr, clientpage::Page::NoticeBoard);
}

void drawSearch(cairo_t* cr) {
    clientpage::drawSearchPanel(cr);
    const char* fields[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    const Box box = clientpage::kSearch;
    for (int i = 0; i < 5; ++i) {
        // Top of the field; its caption's baseline sits 4 pixels above. The five tops run from 84
        // to 220.
        const double y = 84 + 34 * i;
        pc::dialogText(cr, fields[i], box.x + 9, y - 4, 10);
        pc::drawField(cr, {box.x + 9, y, box.w - 18, 13});
    }
}
} // namespace

gen::RgbImage renderNoticeboard() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    clientpage::drawFrame(cr, "NOTICE BOARD", "Proposals",
                          {{"ON LINE", "127"}, {"PLAYING", "38"}, {"PROPOSALS", "2"}});
    drawList(cr);
    drawCommands(cr);
    drawSearch(cr);
    return canvas.image();
}

} // namespace screens
