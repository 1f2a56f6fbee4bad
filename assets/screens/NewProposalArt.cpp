#include "screens/NewProposalArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Text.h"

namespace screens {

namespace {
namespace pc = paint::client;

// The lesson's labels lie over the form's fields; their places are twips / 15.
void drawForm(cairo_t* cr) {
    pc::drawWindow(cr, {20, 70, 474, 290}, "New proposal");
    pc::dialogText(cr, "Fill in your game and press OK to put it on the notice board.", 36, 110, 10);

    pc::dialogText(cr, "Game", 36, 129, 10, true);
    pc::drawField(cr, {36, 134, 99, 15});   // Label1: the chosen game
    pc::drawListBox(cr, {36, 154, 95, 86}); // Label3 is its first row
    const char* games[4] = {"Descent 2", "Duke Nukem 3D", "EF2000", "Nascar"};
    // The names start at 186, 32 below the list's top, which leaves the first row to the label.
    // The last is at 228, above the list's end at 240.
    for (int i = 0; i < 4; ++i)
        pc::dialogText(cr, games[i], 39, 186 + i * 14, 10);

    pc::dialogText(cr, "Club", 162, 126, 10, true);
    pc::drawField(cr, {162, 131, 213, 15}); // Label2
    pc::dialogText(cr, "Comment", 162, 166, 10, true);
    pc::drawField(cr, {162, 171, 213, 42});
    pc::drawGroupFrame(cr, {162, 224, 213, 42}, "Players");
    pc::dialogText(cr, "Slots", 172, 252, 10);
    pc::drawField(cr, {206, 242, 26, 14});
    pc::dialogText(cr, "6", 215, 253, 10);
    pc::dialogText(cr, "Skill", 250, 252, 10);
    pc::drawField(cr, {280, 242, 40, 14});
    pc::dialogText(cr, "1-10", 286, 253, 10);

    pc::dialogText(cr, "Start time", 395, 178, 10, true);
    // The hours end at 425 and the minutes start at 449, with the colon between them; the date
    // below uses the same columns.
    pc::drawField(cr, {395, 184, 30, 15}); // Label7, hours
    pc::dialogText(cr, ":", 435, 196, 12, true);
    pc::drawField(cr, {449, 184, 30, 15}); // Label6, minutes
    pc::dialogText(cr, "Date", 395, 215, 10, true);
    pc::drawField(cr, {395, 221, 30, 18}); // Label5, day
    pc::dialogText(cr, "/", 435, 235, 12, true);
    pc::drawField(cr, {449, 221, 30, 18}); // Label4, month
    pc::drawCheckBox(cr, 393, 262, "Private", false);

    // The centre is (240, 338), which is also that of kOkTarget (208 + 32, 306 + 32), so button
    // and target have to move together.
    pc::drawButton(cr, {205, 328, 70, 20}, "OK", pc::ButtonLook::Orange); // under the OK target
    pc::drawButton(cr, {290, 328, 70, 20}, "Cancel", pc::ButtonLook::Orange);
}
} // namespace

gen::RgbImage renderNewProposalForm() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    pc::MainScreen look;
    look.status = {"00:15", pc::serverTime("21:48"), 0, 0, false, false};
    look.topRight = pc::Icon::Disconnect;
    pc::drawMainScreen(cr, look);
    pc::drawPurpleDisc(cr, 330, 202, 168);
    paint::setFont(cr, paint::Face::SansBold, 17);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "NOTICE BOARD", 330, 50);
    drawForm(cr);
    return canvas.image();
}

} // namespace screens
