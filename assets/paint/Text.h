#pragma once
// Lettering in the painted style with cairo's simple text API and the Liberation fonts:
// centred lines, word-wrapped centred paragraphs, gold capitals with a dark edge, and text
// set along a circle (over the top or under the bottom, read left to right).

#include "paint/Style.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace paint {

enum class Face { Sans, SansBold, Serif, SerifBold, NarrowBold };

void setFont(cairo_t* cr, Face face, double size);
double textWidth(cairo_t* cr, const std::string& text);

// Draws `text` centred on cx with its baseline at y, in the current source.
void centredText(cairo_t* cr, const std::string& text, double cx, double y);
void leftText(cairo_t* cr, const std::string& text, double x, double y);
// Splits into lines no wider than maxWidth (at blanks; '\n' forces a break).
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double maxWidth);
// Centred, wrapped paragraph; returns the baseline after the last line.
double paragraph(cairo_t* cr, const std::string& text, double cx, double firstBaseline, double maxWidth,
                 double lineHeight, Colour colour);
// Gold letters with a dark outline (and a soft shadow), centred on cx.
void goldText(cairo_t* cr, const std::string& text, double cx, double y, double size,
              Face face = Face::SerifBold, double lit = 0.0);

enum class Arc { Over, Under };
// Letters along a circle around (cx, cy): Over puts the baseline at `radius` with letters
// pointing outwards across the top; Under puts the tops towards the centre across the bottom.
// The text is centred on the top (or bottom) of the circle, offset by `turn` radians.
void arcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
             double spacing = 0.0, double turn = 0.0);
// The path of arcText's letters, for strokes and glows; nothing is drawn.
void arcTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
                 double spacing = 0.0, double turn = 0.0);
// As arcText, filled gold with a dark edge.
void goldArcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, Arc arc,
                 double size, Face face, double lit = 0.0, double spacing = 0.0);

} // namespace paint
