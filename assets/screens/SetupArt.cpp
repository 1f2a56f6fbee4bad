/*
 * Paints the set-up dialog for one page. drawDialog lays down the main screen, the window, the
 * icon column, the two buttons and the dividing line; renderSetupDialog then adds the modem or the
 * game page on top, which has to come second because its fields lie inside that window. Fields and
 * list boxes are painted without entries, at the places where the lesson's labels lie.
 */
#include "screens/SetupArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

// The dialog is the same on both pages: the page icons down its left, OK and Cancel under
// them; the lesson's labels lie over the page's fields, whose places are their twips / 15.
constexpr Box kWindow{50, 37, 420, 321};
constexpr double kIconX = 102.5, kIconR = 17;
constexpr double kIconY[4] = {88, 140, 192.5, 244};
constexpr Box kOk{66, 296, 71, 19}; // centred on (101.5, 305.5), the OK target's centre
constexpr Box kCancel{66, 323, 71, 19};

void drawDialog(cairo_t* cr, SetupPage page) {
    pc::drawMainScreen(cr, pc::MainScreen{});
    pc::drawWindow(cr, kWindow, "Orvanta Set-up");
    const pc::Icon icons[4] = {pc::Icon::Details, pc::Icon::Modem, pc::Icon::Games, pc::Icon::Parental};
    const char* captions[4] = {"Your details", "Modem set-up", "Game set-up", "Parental control"};
    // Index into the icon and caption arrays. Any page but Modem lights the game icon, so a
    // further SetupPage value needs a case here and in renderSetupDialog.
    const int lit = page == SetupPage::Modem ? 1 : 2;
    for (int i = 0; i < 4; ++i) {
        pc::drawRoundIcon(cr, kIconX, kIconY[i], kIconR, icons[i],
                          i == lit ? pc::IconState::Lit : pc::IconState::Plain);
        // The caption's baseline follows from the icon's centre and radius: 88 + 17 + 11 = 116 for
        // the first.
        pc::drawCaption(cr, captions[i], kIconX, kIconY[i] + kIconR + 11, 9.5);
    }
    pc::drawButton(cr, kOk, "OK", pc::ButtonLook::Orange);
    pc::drawButton(cr, kCancel, "Cancel", pc::ButtonLook::Orange);
    // The etched line between the icons and the page.
    cairo_set_source_rgb(cr, 0.55, 0.52, 0.62);
    cairo_rectangle(cr, 156, 64, 1, 288);
    cairo_fill(cr);
    // The white line directly beside the dark one gives the etched look. cairo_fill has cleared
    // the path, so this colour does not repaint the first rectangle.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 157, 64, 1, 288);
    cairo_fill(cr);
}

void drawModemPage(cairo_t* cr) {
    pc::dialogText(cr, "Choose the modem you use from the list below.", 168, 71, 10);
    pc::dialogText(cr, "Use the Modems button to add, remove or configure modems,", 168, 81.5, 10);
    pc::dialogText(cr, "then press Refresh to bring the list up to date.", 168, 92, 10);
    pc::drawListBox(cr, {180, 97, 253, 50}); // Label4 is its first row
    pc::drawRoundIcon(cr, 191, 163, 9, pc::Icon::Refresh);
    pc::dialogText(cr, "Refresh", 204, 167, 10);
    pc::drawButton(cr, {373, 154, 76, 19}, "Modems...", pc::ButtonLook::Grey);

    pc::dialogText(cr, "Port", 180, 192, 10);
    pc::drawField(cr, {180, 196, 55, 13}); // Label1
    pc::dialogText(cr, "Compatibility with Orvanta", 246, 194, 10);
    pc::drawField(cr, {246, 198, 189, 13}); // Label2
    pc::dialogText(cr, "Max. speed", 180, 226, 10);
    pc::drawField(cr, {180, 230, 55, 13}); // Label3
    pc::dialogText(cr, "Dial prefix", 246, 226, 10);
    pc::drawField(cr, {246, 230, 80, 13});

    pc::drawGroupFrame(cr, {176, 253, 282, 25}, "Port speed");
    const char* speeds[6] = {"9600", "19200", "38400", "57600", "115200", "230400"};
    // The position moves along the row: each call returns the x from which the next button is
    // placed after a gap of 6, so a longer caption shifts those after it. Index 2, 38400, is the
    // chosen speed.
    double x = 183;
    for (int i = 0; i < 6; ++i)
        x = pc::drawOptionButton(cr, x, 267, speeds[i], i == 2, 9) + 6;

    pc::dialogText(cr, "Initialisation string", 180, 290, 10);
    pc::drawField(cr, {180, 294, 253, 19}); // Text3
    pc::drawCheckBox(cr, 178, 328, "Force data compression", true);
}

void drawGamePage(cairo_t* cr) {
    pc::dialogText(cr, "Supported", 170, 74, 10, true);
    pc::dialogText(cr, "games", 170, 85, 10, true);
    pc::drawArrow(cr, 185.5, 103, 20, pc::Direction::Down, pc::kOrange);
    // Its centre, (185.5, 128.5), is exactly that of kAddTarget, and the arrow above shares the
    // same x.
    pc::drawButton(cr, {160, 119, 51, 19}, "Add", pc::ButtonLook::Violet); // under the Add target
    pc::drawListBox(cr, {235, 65, 143, 82});                               // Label6 and label1
    pc::drawButton(cr, {402, 119, 58, 19}, "Remove", pc::ButtonLook::Violet);

    pc::drawListBox(cr, {181, 163, 250, 94}); // the installed games: heads, then Label4's rows
    // The heads take the top 13 pixels of the list box, y 163 to 176. The column edges 181 and 289
    // are picture coordinates, not offsets from the box.
    pc::drawColumnHeads(cr, {181, 163, 250, 13}, {"Installed games", "Path"}, {181, 289});

    pc::dialogText(cr, "Game path", 183, 284, 10);
    pc::drawField(cr, {183, 289, 142, 11}); // Label5
    pc::drawButton(cr, {337, 284, 82, 19}, "Update path", pc::ButtonLook::Grey);
}
} // namespace

gen::RgbImage renderSetupDialog(SetupPage page) {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    drawDialog(canvas.cr(), page);
    if (page == SetupPage::Modem)
        drawModemPage(canvas.cr());
    else
        drawGamePage(canvas.cr());
    return canvas.image();
}

} // namespace screens
