/*
 * Draws text by measuring it in cr's current font and placing it by half its width. Plain lines
 * are shown in the current source, while gold and curved lettering is first built as a path, which
 * fillGoldPath outlines and fills for the gold kinds. setFont has to come before measuring,
 * wrapping or plain drawing; goldText and goldArcText call it themselves and leave that font set
 * in cr.
 */
#include "paint/Text.h"

#include <cmath>
#include <sstream>

namespace paint {

void setFont(cairo_t* cr, Face face, double size) {
    const char* family = "Liberation Sans";
    auto weight = CAIRO_FONT_WEIGHT_NORMAL;
    switch (face) {
    case Face::Sans:
        break;
    case Face::SansBold:
        weight = CAIRO_FONT_WEIGHT_BOLD;
        break;
    case Face::Serif:
        family = "Liberation Serif";
        break;
    case Face::SerifBold:
        family = "Liberation Serif", weight = CAIRO_FONT_WEIGHT_BOLD;
        break;
    case Face::NarrowBold:
        family = "Liberation Sans Narrow", weight = CAIRO_FONT_WEIGHT_BOLD;
        break;
    }
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
}

// Gives the advance, not the inked width, so blanks at the ends count.
double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void centredText(cairo_t* cr, const std::string& text, double cx, double y) {
    cairo_move_to(cr, cx - textWidth(cr, text) / 2, y);
    cairo_show_text(cr, text.c_str());
}

void leftText(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Adds words until the next one would pass maxWidth. Runs of blanks shrink to one, an empty
// paragraph gives an empty line, and empty text gives no lines. A word wider than maxWidth stays
// whole on its own line.
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string para;
    while (std::getline(paragraphs, para, '\n')) {
        std::istringstream words(para);
        std::string word, line;
        while (words >> word) {
            std::string trial = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(cr, trial) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = trial;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

double paragraph(cairo_t* cr, const std::string& text, double cx, double firstBaseline, double maxWidth,
                 double lineHeight, Colour colour) {
    setColour(cr, colour);
    double y = firstBaseline;
    for (auto& line : wrap(cr, text, maxWidth)) {
        centredText(cr, line, cx, y);
        y += lineHeight;
    }
    // Three lines of height 12 from baseline 100 return 136; empty text returns firstBaseline.
    return y;
}

namespace {
// Uses up the current path. The dark stroke goes down first, so the gold covers its inner half: at
// size 18 the line is 2 wide and 1 of it shows.
void fillGoldPath(cairo_t* cr, double top, double bottom, double size, double lit) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, {0.05, 0.02, 0.0}, 0.8);
    cairo_set_line_width(cr, std::max(1.2, size / 9));
    cairo_stroke_preserve(cr);
    setGold(cr, top, bottom, lit);
    cairo_fill(cr);
    cairo_restore(cr);
}
} // namespace

void goldText(cairo_t* cr, const std::string& text, double cx, double y, double size, Face face, double lit) {
    setFont(cr, face, size);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - textWidth(cr, text) / 2, y);
    cairo_text_path(cr, text.c_str());
    fillGoldPath(cr, y - size * 0.75, y + size * 0.1, size, lit);
}

namespace {
// Measures and places one byte at a time, so the text has to be single-byte characters.
void arcPath(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
             double spacing, double turn) {
    std::vector<double> widths;
    double total = 0;
    for (char c : text) {
        widths.push_back(textWidth(cr, std::string(1, c)) + spacing);
        total += widths.back();
    }
    // The last letter has no gap after it. Two letters 10 wide with spacing 2 total 22, which puts
    // their middles at -6 and 6 along the arc.
    total -= spacing;
    double at = -total / 2;
    cairo_new_path(cr);
    for (std::size_t i = 0; i < text.size(); ++i) {
        double mid = (at + (widths[i] - spacing) / 2) / radius;
        // Cairo keeps path points in device space, so the restore drops this letter's transform
        // without moving its outline.
        cairo_save(cr);
        if (arc == Arc::Over) {
            double a = mid + turn;
            cairo_translate(cr, cx + radius * std::sin(a), cy - radius * std::cos(a));
            cairo_rotate(cr, a);
        } else {
            // Angles run the other way along the bottom, so subtracting turn keeps a positive turn
            // clockwise on both arcs.
            double b = mid - turn;
            cairo_translate(cr, cx + radius * std::sin(b), cy + radius * std::cos(b));
            cairo_rotate(cr, -b);
        }
        cairo_move_to(cr, -(widths[i] - spacing) / 2, 0);
        cairo_text_path(cr, std::string(1, text[i]).c_str());
        cairo_restore(cr);
        at += widths[i];
    }
}
} // namespace

void arcTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
                 double spacing, double turn) {
    arcPath(cr, text, cx, cy, radius, arc, spacing, turn);
}

void arcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
             double spacing, double turn) {
    arcPath(cr, text, cx, cy, radius, arc, spacing, turn);
    cairo_fill(cr);
}

void goldArcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
                 double size, Face face, double lit, double spacing) {
    setFont(cr, face, size);
    arcPath(cr, text, cx, cy, radius, arc, spacing, 0.0);
    // With cy 100, radius 50 and size 10, the gold spans 40 to 70 for Over, where the end letters
    // dip, and 138 to 152 for Under.
    double top = arc == Arc::Over ? cy - radius - size : cy + radius - size * 1.2;
    double bottom = arc == Arc::Over ? cy - radius * 0.6 : cy + radius + size * 0.2;
    fillGoldPath(cr, top, bottom, size, lit);
}

} // namespace paint
