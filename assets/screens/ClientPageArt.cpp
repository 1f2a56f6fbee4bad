#include "screens/ClientPageArt.h"

#include "paint/ClientChrome.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

namespace screens::clientpage {

namespace {
namespace pc = paint::client;

void drawPanel(cairo_t* cr, const char* title, const char* areaCaption) {
    pc::drawVioletPanel(cr, kPanel, 10, title, kPanel.y + 16);

    paint::roundedRect(cr, kArea.x, kArea.y, kArea.w, kArea.h, 6);
    cairo_set_source_rgba(cr, 0.08, 0.02, 0.18, 0.55);
    cairo_fill(cr);
    pc::dialogText(cr, areaCaption, kArea.x + 8, kArea.y + 13, 10, true, {1, 1, 1});
}

// A counter: its caption over a dark readout with the figure.
void drawCounter(cairo_t* cr, double x, const Counter& counter) {
    const double y = 86;
    pc::dialogText(cr, counter.caption, x, y, 7.5, true, {1, 1, 1});
    paint::roundedRect(cr, x, y + 3, 58, 15, 2);
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.68, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 9);
    cairo_set_source_rgb(cr, 0.55, 1.0, 0.55);
    paint::centredText(cr, counter.figure, x + 29, y + 14.5);
}
} // namespace

void drawFrame(cairo_t* cr, const char* title, const char* areaCaption, const Counter (&counters)[3]) {
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::drawStatusPanel(cr, 5, 3, {"00:05", pc::serverTime("19:44"), 0, 0});
    // The icons and the logo lie under the targets of the friends, news and help lessons.
    pc::drawRoundIcon(cr, 438, 27, 16, pc::Icon::Help);
    pc::drawRoundIcon(cr, 477, 27, 16, pc::Icon::Disconnect);
    pc::drawRoundIcon(cr, 23.5, 354.5, 16, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 73.5, 354.5, 16, pc::Icon::News);
    pc::drawRoundIcon(cr, 123.5, 354.5, 16, pc::Icon::Competitions);
    drawPanel(cr, title, areaCaption);
    pc::drawLogoBadge(cr, 465.5, 326.5, 21);
    for (int i = 0; i < 3; ++i)
        drawCounter(cr, 244 + 87 * i, counters[i]);
}

void drawSearchPanel(cairo_t* cr) {
    pc::drawWindow(cr, kSearch, "Search");
    // Under the chat lesson's search target, on both pages.
    pc::drawButton(cr, kSearchButton, "Search", pc::ButtonLook::Orange);
}

void drawPageButtons(cairo_t* cr, Page current) {
    // The chat-area button lies under the chat lesson's chat target.
    auto look = [current](Page p) { return p == current ? pc::ButtonLook::Orange : pc::ButtonLook::Violet; };
    pc::drawButton(cr, {182, 298, 81, 19}, "Chat area", look(Page::ChatArea));
    pc::drawButton(cr, {270, 298, 62, 19}, "Diary");
    pc::drawButton(cr, {339, 298, 100, 19}, "Notice board", look(Page::NoticeBoard));
}

} // namespace screens::clientpage
