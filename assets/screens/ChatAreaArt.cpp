#include "screens/ChatAreaArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Text.h"

#include <string>
#include <vector>

namespace screens::chatarea {

namespace {
namespace pc = paint::client;
using paint::Face;
using pc::Box;

void discText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold = true) {
    pc::dialogText(cr, text, x, y, size, bold, {1, 1, 1});
}

// A dark translucent panel on the disc.
void inset(cairo_t* cr, Box b) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, b.x, b.y, b.w, b.h, 6);
    cairo_set_source_rgba(cr, 0.12, 0.03, 0.26, 0.82);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void titleBand(cairo_t* cr, const std::string& title) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, 232, 6, 180, 22, 11);
    paint::setColour(cr, pc::kVioletDark);
    cairo_fill_preserve(cr);
    paint::setColour(cr, pc::kVioletLight);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paint::setFont(cr, Face::SansBold, 13);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, title, 322, 22);
    cairo_restore(cr);
}

// The client's frame round its on-line pages: ground, disc, status and the challenges under
// it, help and disconnect, offers, news and competitions, the logo over the service's name.
void drawOnlineFrame(cairo_t* cr, const std::string& title) {
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawPurpleDisc(cr, 300, 196, 180);
    pc::drawStatusPanel(cr, 5, 3, {"00:07", "20:26 14/03", 0, 0, false, false});
    inset(cr, {5, 39, 112, 30});
    discText(cr, "Challenges received  0", 11, 51, 8);
    discText(cr, "Challenges accepted  0", 11, 63, 8);
    titleBand(cr, title);
    pc::drawRoundIcon(cr, 455, 19, 15, pc::Icon::Help);
    pc::drawRoundIcon(cr, 490, 19, 15, pc::Icon::Disconnect);
    pc::drawRoundIcon(cr, 21, 364, 15, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 56, 364, 15, pc::Icon::News);
    pc::drawRoundIcon(cr, 91, 364, 15, pc::Icon::Competitions);
    pc::drawLogoBadge(cr, 484, 345, 18);
    pc::drawServiceName(cr, 478, 379, 11);
}

void row(cairo_t* cr, double y, const std::vector<std::string>& cells, const std::vector<double>& lefts) {
    for (std::size_t i = 0; i < cells.size() && i < lefts.size(); ++i)
        pc::dialogText(cr, cells[i], lefts[i] + 3, y, 9.5);
}

void drawNoticeBoard(cairo_t* cr) {
    drawOnlineFrame(cr, "NOTICE BOARD");

    inset(cr, {8, 78, 134, 196});
    discText(cr, "SEARCH", 16, 93, 10.5);
    const char* fields[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    for (int i = 0; i < 5; ++i) {
        discText(cr, fields[i], 16, 110 + i * 28, 8.5);
        pc::drawField(cr, {16, 113.0 + i * 28, 118, 12});
    }
    pc::drawButton(cr, {42, 252, 66, 18}, "Search");

    pc::drawWindow(cr, {152, 38, 300, 172}, "Proposals");
    const char* counters[3] = {"Users on line", "Game players", "Proposals"};
    const char* values[3] = {"27", "12", "2"};
    for (int i = 0; i < 3; ++i) {
        const double x = 162 + i * 96;
        pc::dialogText(cr, counters[i], x, 72, 9);
        pc::drawField(cr, {x, 76, 40, 13});
        pc::dialogText(cr, values[i], x + 4, 86, 9.5, true);
    }
    const std::vector<double> lefts{160, 222, 296, 342, 386};
    pc::drawListBox(cr, {160, 100, 276, 68});
    pc::drawColumnHeads(cr, {160, 100, 276, 13}, {"Game", "Proposer", "Time", "Slots", "Skill"}, lefts);
    row(cr, 124, {"EF2000", "VEK", "20:30", "1 of 4", "5 to 10"}, lefts);
    row(cr, 138, {"Nascar", "DRIFTER", "Now", "2 of 6", "1 to 10"}, lefts);
    pc::drawButton(cr, {262, 180, 80, 19}, "Create");

    // The chat-area button lies under the chat target's centre (222.5, 307.5).
    pc::drawButton(cr, {182, 298, 81, 19}, "Chat area");
    pc::drawButton(cr, {272, 298, 81, 19}, "Diary");
    pc::drawButton(cr, {362, 298, 90, 19}, "Notice board", pc::ButtonLook::Orange);
}

void drawChatRooms(cairo_t* cr) {
    drawOnlineFrame(cr, "CHAT AREA");

    inset(cr, {8, 150, 128, 128});
    discText(cr, "SEARCH", 16, 166, 10.5);
    discText(cr, "Looking for a member", 16, 184, 8.5, false);
    discText(cr, "or a room? Search the", 16, 196, 8.5, false);
    discText(cr, "whole chat area.", 16, 208, 8.5, false);
    // Under the search target's centre (73, 262.5).
    pc::drawButton(cr, {43, 253, 60, 19}, "Search");

    // The rooms: owner and room name; the lesson's labels lie over the first two rows.
    pc::drawWindow(cr, {150, 92, 324, 138}, "Chat rooms");
    pc::drawListBox(cr, {158, 120, 293, 100});
    pc::drawColumnHeads(cr, {158, 120, 293, 13}, {"Owner", "Room"}, {158, 260});

    pc::drawButton(cr, {170, 268, 69, 20}, "Enter");
    pc::drawButton(cr, {252, 268, 69, 20}, "Create"); // under the create target's centre (286.5, 278)
    pc::drawButton(cr, {334, 268, 69, 20}, "Invite");
    pc::drawButton(cr, {227, 330, 110, 19}, "Notice board", pc::ButtonLook::Grey);
}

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

gen::RgbImage render(int w, int h, void (*draw)(cairo_t*)) {
    gen::Canvas canvas(w, h);
    draw(canvas.cr());
    return canvas.image();
}
} // namespace

gen::RgbImage renderNoticeBoard() {
    return render(pc::kWidth, pc::kHeight, drawNoticeBoard);
}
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
