/*
 * Draws the jargon page in one of two forms, a list of terms or a list of icons, as the tab asks.
 * Both share the title, the header bar and the row of buttons, and take their rows from a table.
 * Rows of terms follow the height of their text, while rows of icons have a fixed height. An
 * icon's place in its table also picks its drawing in iconBadge, so the two must keep the same
 * order.
 */
#include "gen/Canvas.h"
#include "paint/Path.h"
#include "paint/Shapes.h"
#include "paint/Text.h"
#include "screens/PageLook.h"
#include "screens/Pages.h"

#include <cmath>
#include <string>
#include <vector>

namespace screens {

namespace {
using paint::kPi;

struct Entry {
    const char* name;
    const char* meaning;
};

const std::vector<Entry> kTerms = {
    {"GAME PROPOSAL", "A posting on the notice board that invites other users to play a game, now or later."},
    {"PROPOSER", "The player who posts a game proposal and invites a challenger to play."},
    {"CHALLENGER", "The player who answers a game proposal with an offer to play."},
    {"NOTICE BOARD", "The area where game proposals are posted."},
    {"LOCKER ROOM", "The area where players meet to talk tactics and agree game plans and, after the game, "
                    "to discuss its high points and possible return matches."},
};

// The index of an entry is the `kind` given to iconBadge: 0 to 4 have their own cases and anything
// else gets the question mark. An entry put in the middle would shift the drawings of those after
// it.
const std::vector<Entry> kIcons = {
    {"NOTICE BOARD", "Opens the notice board of game proposals."},
    {"LOCKER ROOM", "Takes you to the locker rooms to chat."},
    {"CHALLENGE", "Answers a proposal with an offer to play."},
    {"FRIENDS", "Shows which of your friends are online."},
    {"NEWS", "Opens the weekly Orvanta news."},
    {"HELP", "Explains the screen you are looking at."},
};

void headerBar(cairo_t* cr, const std::string& text) {
    const double x = 190, y = 92, w = 260, h = 22;
    cairo_new_path(cr);
    // Two half circles of radius 11, centred at x = 201 and 439, make the round ends. Cairo joins
    // the first to the second along the top, and closing the path draws the bottom edge.
    cairo_arc(cr, x + h / 2, y + h / 2, h / 2, kPi / 2, 3 * kPi / 2);
    cairo_arc(cr, x + w - h / 2, y + h / 2, h / 2, -kPi / 2, kPi / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.12, 0.03, 0.26);
    // Keeps the outline for the gold stroke that follows.
    cairo_fill_preserve(cr);
    paint::setGold(cr, y, y + h, 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 13);
    paint::setColour(cr, paint::kGoldLight);
    paint::centredText(cr, text, 320, y + 15.5);
}

// Runs 140 pixels to each side of the page's middle at x = 320.
void divider(cairo_t* cr, double y) {
    cairo_move_to(cr, 180, y);
    cairo_line_to(cr, 460, y);
    cairo_set_source_rgba(cr, 0.95, 0.8, 0.45, 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void iconBadge(cairo_t* cr, double cx, double cy, int kind) {
    cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
    paint::setGold(cr, cy - 12, cy + 12, 0.2);
    cairo_fill(cr);
    // A disc of 9.5 over one of 12 leaves a gold ring 2.5 wide.
    cairo_arc(cr, cx, cy, 9.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.14, 0.05, 0.3);
    cairo_fill(cr);
    cairo_save(cr);
    // From here the drawings use offsets from the badge's centre. The restore at the end also puts
    // back the line width and the round caps.
    cairo_translate(cr, cx, cy);
    cairo_set_source_rgb(cr, 1, 0.9, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (kind) {
    case 0: // notice board with pinned notes
        cairo_rectangle(cr, -6, -5, 12, 9);
        cairo_stroke(cr);
        cairo_rectangle(cr, -4, -3, 3.5, 3);
        cairo_rectangle(cr, 1, -2, 3.5, 4);
        cairo_fill(cr);
        break;
    case 1: // locker door
        cairo_rectangle(cr, -4.5, -6.5, 9, 13);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -2.5, -4 + i * 1.8);
            cairo_line_to(cr, 2.5, -4 + i * 1.8);
        }
        // Stroked before the handle is begun, or a line would join the last slot to the handle's
        // circle.
        cairo_stroke(cr);
        cairo_arc(cr, 2.5, 2, 0.9, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case 2: // crossed swords
        cairo_move_to(cr, -6, -6);
        cairo_line_to(cr, 6, 6);
        cairo_move_to(cr, 6, -6);
        cairo_line_to(cr, -6, 6);
        // The short strokes are the hilts. The one from (-5, 2) to (-2, 5) has its middle at
        // (-3.5, 3.5), on the blade that ends at (-6, 6).
        cairo_move_to(cr, -5, 2);
        cairo_line_to(cr, -2, 5);
        cairo_move_to(cr, 5, 2);
        cairo_line_to(cr, 2, 5);
        cairo_stroke(cr);
        break;
    case 3: // two heads
        for (double dx : {-3.0, 3.0}) {
            cairo_arc(cr, dx, -2.5, 2.4, 0, 2 * kPi);
            cairo_fill(cr);
            // With y pointing down, the arc from pi to 2 pi is the upper half; the fill closes it
            // into shoulders. Filling head and shoulders separately keeps them from being joined.
            cairo_arc(cr, dx, 5.5, 4, kPi, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    case 4: // newspaper
        cairo_rectangle(cr, -6, -5, 12, 10);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -4, -2 + i * 2.5);
            cairo_line_to(cr, 4, -2 + i * 2.5);
        }
        cairo_stroke(cr);
        break;
    default: // help
        paint::setFont(cr, paint::Face::SansBold, 14);
        paint::centredText(cr, "?", 0, 5);
    }
    cairo_restore(cr);
}

// The tab being shown is violet and the other gold; the return button looks the same on both.
void tabsAndReturn(cairo_t* cr, JargonTab tab) {
    using paint::OvalFill;
    drawButtonUnder(cr, {195, 351, 126, 24}, "ORVANTA TERMS",
                    tab == JargonTab::Terms ? OvalFill::Violet : OvalFill::Gold, 124, 24);
    drawButtonUnder(cr, {326, 351, 124, 25}, "ORVANTA ICONS",
                    tab == JargonTab::Icons ? OvalFill::Violet : OvalFill::Gold, 122, 24);
    drawButtonUnder(cr, {274, 398, 99, 25}, "RETURN");
}
} // namespace

gen::RgbImage renderJargonPage(const gen::RgbImage& backdrop, JargonTab tab) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "JARGON BUSTER");
    if (tab == JargonTab::Terms) {
        headerBar(cr, "ORVANTA TERMS");
        double y = 132;
        for (std::size_t i = 0; i < kTerms.size(); ++i) {
            paint::setFont(cr, paint::Face::SansBold, 12.5);
            paint::setColour(cr, paint::kGoldLight);
            paint::centredText(cr, kTerms[i].name, 320, y);
            paint::setFont(cr, paint::Face::Sans, 11);
            // The paragraph's end sets the next row. If it returns 170, the divider lies at 163.5
            // and the next name at 178, so longer meanings push the list down towards the tabs at
            // y = 351.
            y = paint::paragraph(cr, kTerms[i].meaning, 320, y + 13, 350, 12.5, paint::kWhite);
            if (i + 1 < kTerms.size()) divider(cr, y - 6.5);
            y += 8;
        }
    } else {
        headerBar(cr, "ORVANTA ICONS");
        double y = 133;
        for (std::size_t i = 0; i < kIcons.size(); ++i) {
            // The badge reaches x = 192, 6 pixels short of the text.
            iconBadge(cr, 180, y + 3, int(i));
            paint::setFont(cr, paint::Face::SansBold, 12);
            paint::setColour(cr, paint::kGoldLight);
            paint::leftText(cr, kIcons[i].name, 198, y + 1);
            paint::setFont(cr, paint::Face::Sans, 11);
            paint::setColour(cr, paint::kWhite);
            // Wrapping measures in the current font, so the font of the meaning has to be set
            // first.
            auto lines = paint::wrap(cr, kIcons[i].meaning, 290);
            double ly = y + 14;
            for (auto& l : lines) {
                paint::leftText(cr, l, 198, ly);
                ly += 12.5;
            }
            // Rows are always 34 apart, whatever the text wraps to. A second line would stand at y
            // + 26.5, below this divider, so a meaning needs to fit one line of 290 pixels. The
            // last row gets no divider.
            if (i + 1 < kIcons.size()) divider(cr, y + 22);
            y += 34;
        }
    }
    tabsAndReturn(cr, tab);
    return canvas.image();
}

} // namespace screens
