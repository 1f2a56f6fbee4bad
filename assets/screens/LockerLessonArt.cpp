#include "screens/LockerLessonArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/MemberIcon.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

// The lesson's labels lie over the players list, the chat and the message box; their places
// are twips / 15.
constexpr Box kPlayers{200, 54, 192, 77}; // column heads, then rows at 69, 82 and 96
constexpr double kRowTop[3] = {69, 82, 96};
constexpr double kNameX = 205, kRoleIconX = 303, kRoleX = 316, kRowButtonX = 376;
constexpr Box kChat{161, 146, 325, 104}; // names to 256, messages from 257
constexpr Box kMessageBox{160, 274, 239, 13};
constexpr double kDiscX = 330, kDiscY = 198, kDiscR = 176;
constexpr double kPromptBaseline = 268;

struct Look {
    const char* game;
    const char* club;
    const char* proposer;
    const char* time;
    const char* rows[3][2]; // name and role, painted under the lesson's labels
    const char* players;
    const char* action; // the button beside Withdraw
};

// The result refers to a static, so it stays valid after the call. Any value other than Proposed
// gets the member's own room.
const Look& lookOf(LockerRoom room) {
    static const Look proposed{
        "Duke Nukem 3D", "(none)", "DNA", "NOW", {{"DNA", "Proposer"}, {"Splarg", "Player"}, {"", ""}}, "2",
        "Challenge"};
    static const Look own{"Duke Nukem 3D",
                          "(No Club Selected)",
                          "QUARTZLING",
                          "22:06",
                          {{"QUARTZLING", "Proposer"}, {"", ""}, {"", ""}},
                          "1",
                          "Start"};
    return room == LockerRoom::Proposed ? proposed : own;
}

void drawTabs(cairo_t* cr) {
    // The players tab is in front, joined to the list beneath it.
    pc::drawButton(cr, {292, 36, 96, 17}, "Game parameters", pc::ButtonLook::Grey);
    // Both tabs end at y 53, just above the list at 54; the front one starts a pixel higher.
    pc::drawButton(cr, {200, 35, 90, 18}, "Players", pc::ButtonLook::Violet);
}

void drawPlayers(cairo_t* cr, const Look& look) {
    // The box comes first because the heads and rows are painted inside its area.
    pc::drawListBox(cr, kPlayers);
    pc::drawColumnHeads(cr, {kPlayers.x, kPlayers.y, kPlayers.w, 13}, {"Name", "Role", ""},
                        {kPlayers.x, 300, 372});
    // All three rows get an icon and a button, even where the name and role are empty strings. The
    // icon at 303 falls in the column that starts at 300, the button at 376 in the one that starts
    // at 372.
    for (int r = 0; r < 3; ++r) {
        const double top = kRowTop[r];
        pc::drawMemberIcon(cr, kRoleIconX, top + 1);
        pc::dialogText(cr, look.rows[r][0], kNameX, top + 10, 10);
        pc::dialogText(cr, look.rows[r][1], kRoleX, top + 10, 10);
        // The small buttons at the row's right: look at the member, send a private word.
        pc::drawButton(cr, {kRowButtonX, top + 1, 14, 11}, "i", pc::ButtonLook::Grey);
    }
    pc::drawWindow(cr, {412, 54, 92, 77}, "Counts");
    pc::dialogText(cr, "Players", 419, 92, 10);
    pc::drawField(cr, {468, 82, 26, 13});
    pc::dialogText(cr, look.players, 475, 92.5, 10);
    pc::dialogText(cr, "Slots", 419, 116, 10);
    pc::drawField(cr, {468, 106, 26, 13});
    pc::dialogText(cr, "6", 475, 116.5, 10);
}

void drawDetails(cairo_t* cr, const Look& look) {
    pc::drawWindow(cr, {6, 46, 146, 232}, "Game details");
    const char* names[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    const char* values[5] = {look.game, look.club, look.proposer, look.time, "1-10"};
    // Each entry takes 38 pixels. The last one, i = 4, has its caption at 236 and its field from
    // 240 to 254, inside the window that ends at 278.
    for (int i = 0; i < 5; ++i) {
        const double y = 84 + i * 38;
        pc::dialogText(cr, names[i], 16, y, 10, true);
        pc::drawField(cr, {16, y + 4, 124, 14}, pc::kFace);
        pc::dialogText(cr, values[i], 19, y + 15, 10);
    }
}

void drawChat(cairo_t* cr) {
    pc::drawColumnHeads(cr, {kChat.x, 133, kChat.w + pc::kScrollW, 12}, {"Name", "Message"}, {kChat.x, 257});
    pc::drawListBox(cr, kChat);
    cairo_set_source_rgb(cr, 0.75, 0.74, 0.8);
    cairo_rectangle(cr, 256, kChat.y, 1, kChat.h);
    cairo_fill(cr);
    paint::setFont(cr, paint::Face::SansBold, 10);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // White on the disc: the prompt starts a little inside the disc's edge at its own height,
    // which lies right of the message box's edge.
    const double dy = kPromptBaseline - kDiscY;
    const double discLeft = kDiscX - std::sqrt(kDiscR * kDiscR - dy * dy);
    paint::leftText(cr, "Type a message and press Enter", std::max(kMessageBox.x, discLeft + 4),
                    kPromptBaseline);
    pc::drawField(cr, kMessageBox);
}
} // namespace

gen::RgbImage renderLockerRoom(LockerRoom room) {
    const Look& look = lookOf(room);
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    pc::MainScreen screen;
    screen.status = {"00:16", pc::serverTime("21:49"), room == LockerRoom::Own ? 0 : 1,
                     0,       room != LockerRoom::Own, false};
    screen.topRight = pc::Icon::Disconnect;
    pc::drawMainScreen(cr, screen);
    pc::drawPurpleDisc(cr, kDiscX, kDiscY, kDiscR);
    paint::setFont(cr, paint::Face::SansBold, 12);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "LOCKER ROOM", 330, 32);
    drawTabs(cr);
    drawPlayers(cr, look);
    drawDetails(cr, look);
    drawChat(cr);
    pc::drawButton(cr, {228, 298, 70, 20}, "Withdraw", pc::ButtonLook::Violet);
    pc::drawButton(cr, {304, 298, 70, 20}, look.action, pc::ButtonLook::Orange); // under the target
    pc::drawButton(cr, {266, 326, 110, 20}, "Notice board", pc::ButtonLook::Grey);
    return canvas.image();
}

} // namespace screens
