#pragma once
// The pictured client program's window furniture: a dialog window with its title band, white
// fields, list boxes with scroll bars and column heads, push buttons in the client's violet
// and orange, option buttons, check boxes, framed groups and plain arrows. Boxes are given by
// their inside: a field's or list's bevel lies just outside the given rectangle, so that a
// label laid over the rectangle covers exactly its white area. Drawing only; text in the
// client's dialog face (Liberation Sans, as the program's labels).

#include "paint/Style.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace paint::client {

struct Box {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

inline constexpr Colour kFace{0.88, 0.87, 0.92}; // the dialogs' face
inline constexpr Colour kText{0.0, 0.0, 0.0};
inline constexpr double kTitleBand = 19; // height of a window's title band

// A raised window: outer edge, face, and a violet title band with the title at its left.
void drawWindow(cairo_t* cr, Box outer, const std::string& title);

// A white (or `fill`) field; the 2-pixel sunken bevel lies outside `inside`.
void drawField(cairo_t* cr, Box inside, Colour fill = {1, 1, 1});

enum class ScrollSide { Right, Left };
// A vertical scroll bar of the given box: arrow buttons at both ends, a trough between.
void drawScrollBar(cairo_t* cr, Box bar);
inline constexpr double kScrollW = 14;
// A list: its white rows fill `inside`; the scroll bar stands beside it (kScrollW wide) and
// the bevel goes round both.
void drawListBox(cairo_t* cr, Box inside, ScrollSide side = ScrollSide::Right);
// Column heads over a list, one raised cell per column; `lefts` are the cells' left edges
// (the first at the box's left), the last cell ends at the box's right.
void drawColumnHeads(cairo_t* cr, Box row, const std::vector<std::string>& heads,
                     const std::vector<double>& lefts);

// A raised violet panel with a soft shadow and its title centred in white at titleBaseline.
void drawVioletPanel(cairo_t* cr, Box b, double radius, const std::string& title, double titleBaseline);

enum class ButtonLook { Violet, Orange, Grey };
// A rounded push button with a bold caption; dimmed greys the caption.
void drawButton(cairo_t* cr, Box b, const std::string& caption, ButtonLook look = ButtonLook::Violet,
                bool dimmed = false);

// An option button (a round, sunken white dot) at its left edge x, centred on cy, caption right;
// returns the caption's right end.
double drawOptionButton(cairo_t* cr, double x, double cy, const std::string& caption, bool chosen,
                        double size = 10.5);
void drawCheckBox(cairo_t* cr, double x, double cy, const std::string& caption, bool ticked);
// An etched frame with its caption set into the top edge.
void drawGroupFrame(cairo_t* cr, Box frame, const std::string& caption);

enum class Direction { Up, Down, Left, Right };
// A solid arrow with a shaft, `length` long, centred on (cx, cy).
void drawArrow(cairo_t* cr, double cx, double cy, double length, Direction dir, Colour colour);

// Dialog text at (x, baseline).
void dialogText(cairo_t* cr, const std::string& text, double x, double y, double size = 11, bool bold = false,
                Colour colour = kText);

} // namespace paint::client
