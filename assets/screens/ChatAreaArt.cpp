#include "screens/ChatAreaArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "screens/ClientPageArt.h"

namespace screens::chatarea {

namespace {
namespace pc = paint::client;
using pc::Box;

// The two rooms the list holds, painted where the lesson's labels lie over them, so that the
// list still shows them once the labels are hidden.
struct Room {
    const char* owner;
    const char* name;
    double baseline;
};
constexpr Room kRooms[2] = {{"VEK", "(EF2000 ELITE BRIEFING ROOM)", 144.5},
                            {"Helpdesk01", "(Any Problems?)", 157.5}};
constexpr double kOwnerX = 166, kRoomX = 263;

void drawChatRooms(cairo_t* cr) {
    clientpage::drawFrame(cr, "CHAT AREA", "Chat rooms",
                          {{"ON LINE", "127"}, {"CHATTING", "41"}, {"ROOMS", "2"}});

    clientpage::drawSearchPanel(cr);
    const Box box = clientpage::kSearch;
    const char* lines[3] = {"Looking for a member", "or a room? Search the", "whole chat area."};
    for (int i = 0; i < 3; ++i)
        pc::dialogText(cr, lines[i], box.x + 9, 86 + 13 * i, 9.5);
    pc::dialogText(cr, "Nickname or room", box.x + 9, 148, 10);
    pc::drawField(cr, {box.x + 9, 152, box.w - 18, 13});

    // The rooms: owner and room name; the lesson's labels lie over the first two rows.
    pc::drawListBox(cr, {160, 120, 292, 100});
    pc::drawColumnHeads(cr, {160, 120, 292, 13}, {"Owner", "Room"}, {160, 259});
    for (const Room& room : kRooms) {
        pc::dialogText(cr, room.owner, kOwnerX, room.baseline, 9);
        pc::dialogText(cr, room.name, kRoomX, room.baseline, 9);
    }
    pc::dialogText(cr, "Double-click a room to go in.", clientpage::kArea.x + 12, 236, 9.5, false,
                   {0.95, 0.92, 1.0});

    pc::drawButton(cr, {171, 268, 71, 19}, "Enter");
    pc::drawButton(cr, {251, 268, 71, 19}, "Create"); // under the create target's centre (286.5, 278)
    pc::drawButton(cr, {331, 268, 71, 19}, "Invite");
    clientpage::drawPageButtons(cr, clientpage::Page::ChatArea);
}

// Places come from page coordinates less kPanel's corner. The centre of kOkTarget is (233.5, 261)
// on the page; less (163, 64) it is (70.5, 197) here, and the OK button must stay under it.
void drawCreateRoomPanel(cairo_t* cr) {
    pc::drawWindow(cr, {0, 0, double(kPanel.w), double(kPanel.h)}, "Create a chat room");
    pc::dialogText(cr, "Room name", 12, 40, 10);
    pc::drawField(cr, {12, 45, 219, 14});
    pc::dialogText(cr, "Topic", 12, 76, 10);
    pc::drawField(cr, {12, 81, 219, 14});
    pc::drawGroupFrame(cr, {10, 108, 223, 44}, "Who may come in");
    pc::drawOptionButton(cr, 20, 125, "Every member", true, 9.5);
    pc::drawOptionButton(cr, 20, 141, "Invited members only", false, 9.5);
    pc::drawCheckBox(cr, 10, 168, "Keep the room open when I leave", false);
    // OK under the OK target's centre (70.5, 197 of the panel).
    pc::drawButton(cr, {38, 188, 66, 19}, "OK", pc::ButtonLook::Orange);
    pc::drawButton(cr, {139, 188, 66, 19}, "Cancel", pc::ButtonLook::Orange);
}

// It must keep the create-room panel's size, since the two take turns in one image.
void drawSearchPanel(cairo_t* cr) {
    pc::drawWindow(cr, {0, 0, double(kPanel.w), double(kPanel.h)}, "Search the chat area");
    pc::dialogText(cr, "Member's nickname", 12, 40, 10);
    pc::drawField(cr, {12, 45, 219, 14});
    pc::dialogText(cr, "Room name", 12, 76, 10);
    pc::drawField(cr, {12, 81, 219, 14});
    pc::dialogText(cr, "Found", 12, 112, 10, true);
    pc::drawListBox(cr, {12, 117, 205, 60});
    pc::drawButton(cr, {38, 194, 66, 19}, "Search", pc::ButtonLook::Orange);
    pc::drawButton(cr, {139, 194, 66, 19}, "Close", pc::ButtonLook::Orange);
}

// The canvas lives only for this call, so `draw` must not keep the cairo context.
gen::RgbImage render(int w, int h, void (*draw)(cairo_t*)) {
    gen::Canvas canvas(w, h);
    draw(canvas.cr());
    return canvas.image();
}
} // namespace

gen::RgbImage renderChatRooms() {
    return render(pc::kWidth, pc::kHeight, drawChatRooms);
}
gen::RgbImage renderCreateRoomPanel() {
    return render(kPanel.w, kPanel.h, drawCreateRoomPanel);
}
gen::RgbImage renderSearchPanel() {
    return render(kPanel.w, kPanel.h, drawSearchPanel);
}

} // namespace screens::chatarea
