#include "screens/WelcomeArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <string>

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

constexpr Box kWindow{40, 40, 432, 308};
constexpr Box kPane{74, 84, 384, 220}; // the scroll bar stands on its left
// Accept is centred on (203.5, 331.5), the accept target's centre; print and reject follow.
constexpr Box kAccept{172, 322, 63, 19};
// 256 is the window's middle, 40 + 432 / 2. Accept ends at 235 and Reject starts at 277, each 21
// pixels from it, so moving one button means moving the other to keep the row even.
constexpr double kPrintX = 256, kButtonsY = 331.5;
constexpr Box kReject{277, 322, 63, 19};

const char* const kParagraphs[] = {
    "Orvanta is a friendly place to play. There are few rules beyond common sense: treat the "
    "other players as you would like them to treat you, and play fair.",
    "Take care with strangers you meet on line. People are not always who they say they are, "
    "however friendly they seem.",
    "Keep your own name, your address and your telephone number to yourself. Never give them "
    "out in a chat area, a proposal or a message.",
    "If you arrange to meet other players in person, meet in a busy public place, take a friend "
    "along and tell your family where you are going.",
};

// Has to follow drawWindow, which would cover it. The band spans y 43 to 77 and so ends 7 pixels
// above the text pane.
void drawTitleBand(cairo_t* cr) {
    const Box band{kWindow.x + 3, kWindow.y + 3, kWindow.w - 6, 34};
    paint::Pattern p(cairo_pattern_create_linear(band.x, 0, band.right(), 0));
    paint::addStop(p.get(), 0, pc::kVioletDark);
    paint::addStop(p.get(), 0.5, pc::kViolet);
    paint::addStop(p.get(), 1, pc::kVioletDark);
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, band.x, band.y, band.w, band.h);
    cairo_fill(cr);
    paint::setFont(cr, paint::Face::SansBold, 17);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    paint::centredText(cr, "Welcome to Orvanta!", 257, band.y + 24);
    paint::setColour(cr, paint::kGoldLight);
    paint::centredText(cr, "Welcome to Orvanta!", 256, band.y + 23);
}

void drawCode(cairo_t* cr) {
    pc::drawListBox(cr, kPane, pc::ScrollSide::Left);
    pc::dialogText(cr, "The Orvanta Code of Conduct", kPane.x + 10, kPane.y + 20, 13, true, pc::kVioletDark);
    const double size = 10.5, lineHeight = 13;
    double y = kPane.y + 44;
    for (const char* text : kParagraphs) {
        // wrap is handed no font, only the context, so the body font is set again for each
        // paragraph, after the heading or the previous lines were drawn.
        paint::setFont(cr, paint::Face::Sans, size);
        for (const std::string& line : paint::wrap(cr, text, kPane.w - 20)) {
            pc::dialogText(cr, line, kPane.x + 10, y, size);
            y += lineHeight;
        }
        // Paragraphs are 10 pixels further apart than lines: three lines from y 128 put the next
        // paragraph at 128 + 39 + 10 = 177. The loop does not stop at the pane's bottom, 304, so
        // longer texts must be checked against it.
        y += 10;
    }
}
} // namespace

gen::RgbImage renderWelcomeWindow() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    // The main screen round the window: its status panel, disconnect alone at the top right,
    // the three icons at the bottom left and the service's name alone at the bottom right.
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawStatusPanel(cr, 5, 3, {"00:03", pc::serverTime("19:42"), 0, 0});
    pc::drawRoundIcon(cr, 490, 19, 15, pc::Icon::Disconnect);
    pc::drawRoundIcon(cr, 21, 364, 15, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 56, 364, 15, pc::Icon::News);
    pc::drawRoundIcon(cr, 91, 364, 15, pc::Icon::Competitions);
    pc::drawServiceName(cr, 470, 369, 14);
    pc::drawWindow(cr, kWindow, "");
    drawTitleBand(cr);
    drawCode(cr);
    pc::drawButton(cr, kAccept, "Accept", pc::ButtonLook::Orange);
    pc::drawRoundIcon(cr, kPrintX, kButtonsY, 10, pc::Icon::Print);
    pc::drawButton(cr, kReject, "Reject", pc::ButtonLook::Orange);
    return canvas.image();
}

} // namespace screens
