/*
 * Paints the client's window furniture straight onto a cairo context, layer over layer, so the
 * order of calls decides what stays visible. Bevels come from frame(), which lays one-pixel filled
 * strips; two rings of light and dark make a box look raised or sunken. Larger pieces are built
 * from smaller ones: a list box is a field with a scroll bar on it, and a scroll bar is raised
 * cells with triangles. Functions that begin with cairo_save() also clear the path, because cairo
 * does not keep the path in its saved state and a leftover one would be filled too.
 */
#include "paint/ClientWidgets.h"

#include "paint/ClientChrome.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>

namespace paint::client {

namespace {
constexpr Colour kShadow{0.45, 0.43, 0.52}, kDarkShadow{0.15, 0.12, 0.2}, kLight{1, 1, 1};

void fillRect(cairo_t* cr, double x, double y, double w, double h, Colour c) {
    setColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A one-pixel frame round `b` at distance `d` outside it: top and left in `tl`, bottom and
// right in `br`.
void frame(cairo_t* cr, Box b, double d, Colour tl, Colour br) {
    // (x1, y1) is the last pixel column and row, hence the -1. A box at (10, 20) of 30 x 40 with d
    // = 1 gives columns 9 and 40 and rows 19 and 60, leaving the box itself untouched. The `br`
    // strips are painted last and so own the bottom-left and top-right corners.
    const double x0 = b.x - d, y0 = b.y - d, x1 = b.right() + d - 1, y1 = b.bottom() + d - 1;
    fillRect(cr, x0, y0, x1 - x0 + 1, 1, tl);
    fillRect(cr, x0, y0, 1, y1 - y0 + 1, tl);
    fillRect(cr, x0, y1, x1 - x0 + 1, 1, br);
    fillRect(cr, x1, y0, 1, y1 - y0 + 1, br);
}

// `s` is half the base, and the height from base to tip is also `s`, centred on (cx, cy). The fill
// uses up the path, so the next helper starts with an empty one.
void triangle(cairo_t* cr, double cx, double cy, double s, Direction d, Colour c) {
    setColour(cr, c);
    switch (d) {
    case Direction::Up:
        cairo_move_to(cr, cx - s, cy + s * 0.5);
        cairo_line_to(cr, cx + s, cy + s * 0.5);
        cairo_line_to(cr, cx, cy - s * 0.5);
        break;
    case Direction::Down:
        cairo_move_to(cr, cx - s, cy - s * 0.5);
        cairo_line_to(cr, cx + s, cy - s * 0.5);
        cairo_line_to(cr, cx, cy + s * 0.5);
        break;
    case Direction::Left:
        cairo_move_to(cr, cx + s * 0.5, cy - s);
        cairo_line_to(cr, cx + s * 0.5, cy + s);
        cairo_line_to(cr, cx - s * 0.5, cy);
        break;
    case Direction::Right:
        cairo_move_to(cr, cx - s * 0.5, cy - s);
        cairo_line_to(cr, cx - s * 0.5, cy + s);
        cairo_line_to(cr, cx + s * 0.5, cy);
        break;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A small raised square button, as at the ends of a scroll bar.
void raisedCell(cairo_t* cr, Box b) {
    fillRect(cr, b.x, b.y, b.w, b.h, kFace);
    // frame() draws outside its box, so the box is shrunk by one pixel to put the ring on the
    // cell's own outermost pixels. Neighbouring cells can therefore touch without overlapping.
    frame(cr, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}, 1, kLight, kDarkShadow);
    fillRect(cr, b.x + 1, b.bottom() - 2, b.w - 2, 1, kShadow);
    fillRect(cr, b.right() - 2, b.y + 1, 1, b.h - 2, kShadow);
}
} // namespace

void drawWindow(cairo_t* cr, Box o, const std::string& title) {
    cairo_save(cr);
    cairo_new_path(cr);
    // A soft drop shadow on the ground.
    for (int i = 4; i >= 1; --i) {
        // The four copies move out one pixel at a time and overlap, so the darkness adds up: about
        // 25% right beside the window, 7% at the outermost pixel.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        cairo_rectangle(cr, o.x + i, o.y + i + 1, o.w, o.h);
        cairo_fill(cr);
    }
    fillRect(cr, o.x, o.y, o.w, o.h, kFace);
    frame(cr, {o.x + 1, o.y + 1, o.w - 2, o.h - 2}, 1, {0.96, 0.95, 1.0}, kDarkShadow);
    // The second ring lies one pixel further in. Its top and left are face-coloured and vanish, so
    // only the lower right edge looks thicker.
    frame(cr, {o.x + 2, o.y + 2, o.w - 4, o.h - 4}, 1, kFace, kShadow);
    // Three pixels in: two for the bevel rings and one of plain face between them and the band.
    const Box band{o.x + 3, o.y + 3, o.w - 6, kTitleBand};
    {
        Pattern p(cairo_pattern_create_linear(band.x, 0, band.right(), 0));
        addStop(p.get(), 0, kVioletDark);
        addStop(p.get(), 0.55, kViolet);
        addStop(p.get(), 1, kVioletLight);
        cairo_set_source(cr, p.get());
        cairo_rectangle(cr, band.x, band.y, band.w, band.h);
        cairo_fill(cr);
    }
    setFont(cr, Face::SansBold, 11.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    leftText(cr, title, band.x + 6, band.y + 13.5);
    cairo_restore(cr);
}

void drawField(cairo_t* cr, Box in, Colour fill) {
    cairo_save(cr);
    cairo_new_path(cr);
    fillRect(cr, in.x, in.y, in.w, in.h, fill);
    // Dark at the top left and light at the bottom right, the reverse of raisedCell(), makes the
    // field look sunken. Callers need two free pixels on each side.
    frame(cr, in, 1, kDarkShadow, kFace);
    frame(cr, in, 2, kShadow, kLight);
    cairo_restore(cr);
}

void drawScrollBar(cairo_t* cr, Box bar) {
    cairo_save(cr);
    cairo_new_path(cr);
    fillRect(cr, bar.x, bar.y, bar.w, bar.h, {0.93, 0.92, 0.96});
    // The end buttons are squares as wide as the bar.
    const double s = bar.w;
    raisedCell(cr, {bar.x, bar.y, s, s});
    raisedCell(cr, {bar.x, bar.bottom() - s, s, s});
    triangle(cr, bar.x + s / 2, bar.y + s / 2, s * 0.26, Direction::Up, kText);
    triangle(cr, bar.x + s / 2, bar.bottom() - s / 2, s * 0.26, Direction::Down, kText);
    // The thumb sits at the top of the trough, as in a list not yet scrolled, and is left out when
    // the trough is no longer than one button. For a 14 wide bar it needs a height above 42; at 43
    // the trough of 15 limits it, from about 45 it keeps its full 16.8.
    if (bar.h > 3 * s) raisedCell(cr, {bar.x, bar.y + s, s, std::min(s * 1.2, bar.h - 2 * s)});
    cairo_restore(cr);
}

void drawListBox(cairo_t* cr, Box in, ScrollSide side) {
    // For rows from x = 100 to 300, a right bar starts at 300 and the field spans 100 to 314; a
    // left bar starts at 86 and the field spans 86 to 300.
    const double barX = side == ScrollSide::Right ? in.right() : in.x - kScrollW;
    const Box all{std::min(in.x, barX), in.y, in.w + kScrollW, in.h};
    // The field goes first, since its fill also covers the strip where the bar is then drawn.
    drawField(cr, all);
    drawScrollBar(cr, {barX, in.y, kScrollW, in.h});
}

void drawColumnHeads(cairo_t* cr, Box row, const std::vector<std::string>& heads,
                     const std::vector<double>& lefts) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < heads.size() && i < lefts.size(); ++i) {
        // Stops at the shorter of the two vectors. With lefts 10 and 90 in a row ending at 210,
        // the cells are 10 to 90 and 90 to 210; a further left edge without a head would end the
        // last cell instead of the row.
        double x0 = lefts[i], x1 = i + 1 < lefts.size() ? lefts[i + 1] : row.right();
        raisedCell(cr, {x0, row.y, x1 - x0, row.h});
        dialogText(cr, heads[i], x0 + 4, row.y + row.h - 3.5, 10, true);
    }
    cairo_restore(cr);
}

// Sets source, line width and font directly on the context, and they stay set on return.
void drawVioletPanel(cairo_t* cr, Box b, double radius, const std::string& title, double titleBaseline) {
    paint::roundedRect(cr, b.x + 2, b.y + 3, b.w, b.h, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    paint::roundedRect(cr, b.x, b.y, b.w, b.h, radius);
    {
        // cairo holds its own reference to the source pattern, so the wrapper can go out of scope
        // before the fill.
        paint::Pattern p = paint::verticalGradient(b.y, b.bottom(), kVioletLight, kViolet, kVioletDark);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    paint::setColour(cr, {0.1, 0.03, 0.2});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 13);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    paint::centredText(cr, title, b.x + b.w / 2 + 1, titleBaseline + 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, title, b.x + b.w / 2, titleBaseline);
}

void drawButton(cairo_t* cr, Box b, const std::string& caption, ButtonLook look, bool dimmed) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Buttons lower than 12.5 get a smaller radius, so that the corners never use up the whole
    // side: a height of 10 gives 4.
    const double r = std::min(5.0, b.h / 2.5);
    roundedRect(cr, b.x + 1, b.y + 1.5, b.w, b.h, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // Inset by half a pixel, so that with whole coordinates the one-pixel outline covers whole
    // pixels and stays within `b`.
    roundedRect(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, r);
    Colour top, mid, bottom, edge, ink;
    switch (look) {
    case ButtonLook::Orange:
        top = {1.0, 0.85, 0.5}, mid = kOrange, bottom = {0.78, 0.32, 0.0}, edge = {0.45, 0.16, 0.0};
        ink = {1, 1, 1};
        break;
    case ButtonLook::Grey:
        top = {0.98, 0.98, 1.0}, mid = {0.86, 0.85, 0.9}, bottom = {0.66, 0.64, 0.72}, edge = kShadow;
        ink = kText;
        break;
    case ButtonLook::Violet:
    // Sharing the violet case with the default leaves no path on which the five colours stay
    // unset.
    default:
        top = kVioletLight, mid = kViolet, bottom = kVioletDark, edge = {0.1, 0.03, 0.2};
        ink = {1, 1, 1};
        break;
    }
    if (dimmed)
        top = mix(top, {0.8, 0.8, 0.8}, 0.7), mid = mix(mid, {0.7, 0.7, 0.7}, 0.7),
        bottom = mix(bottom, {0.55, 0.55, 0.55}, 0.7), ink = {0.88, 0.88, 0.88};
    {
        Pattern p(cairo_pattern_create_linear(0, b.y, 0, b.bottom()));
        addStop(p.get(), 0, top);
        addStop(p.get(), 0.45, mid);
        addStop(p.get(), 1, bottom);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    setColour(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double size = std::min(11.0, b.h * 0.58);
    setFont(cr, Face::SansBold, size);
    // Shrinks the caption until it leaves 4 pixels at each side. `size` is lowered together with
    // the font because the baseline below depends on it. The loop ends once it is at 7 or just
    // under, so a very long caption can still overrun.
    while (size > 7 && textWidth(cr, caption) > b.w - 8)
        setFont(cr, Face::SansBold, size -= 0.5);
    if (look != ButtonLook::Grey && !dimmed) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        // The baseline lies 0.36 of the size below the middle, about half the height of a capital,
        // which centres the text vertically.
        centredText(cr, caption, b.x + b.w / 2 + 0.8, b.y + b.h / 2 + size * 0.36 + 0.8);
    }
    setColour(cr, ink);
    centredText(cr, caption, b.x + b.w / 2, b.y + b.h / 2 + size * 0.36);
    cairo_restore(cr);
}

double drawOptionButton(cairo_t* cr, double x, double cy, const std::string& caption, bool chosen,
                        double size) {
    cairo_save(cr);
    cairo_new_path(cr);
    const double r = 5.5, cx = x + r;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    {
        // A diagonal from shadow to light makes the ring look sunken; the white disc drawn next
        // leaves 1.5 pixels of it showing.
        Pattern p(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
        addStop(p.get(), 0, kShadow);
        addStop(p.get(), 1, kLight);
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    if (chosen) {
        cairo_arc(cr, cx, cy, 2.2, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
    }
    dialogText(cr, caption, x + 2 * r + 3, cy + size * 0.36, size);
    // dialogText() restores the context's font, so it must be set again before the caption is
    // measured.
    setFont(cr, Face::Sans, size);
    const double end = x + 2 * r + 3 + textWidth(cr, caption);
    cairo_restore(cr);
    return end;
}

void drawCheckBox(cairo_t* cr, double x, double cy, const std::string& caption, bool ticked) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Rounding puts the box on whole pixel rows: cy = 20 gives 16 to 25. The offset of 2 leaves
    // room for the bevel, whose left edge then falls on x.
    const Box in{x + 2, std::round(cy - 4.5), 9, 9};
    drawField(cr, in);
    if (ticked) {
        cairo_move_to(cr, in.x + 1.5, in.y + 4.5);
        cairo_line_to(cr, in.x + 3.8, in.y + 7);
        cairo_line_to(cr, in.x + 8, in.y + 1.5);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    dialogText(cr, caption, x + 17, cy + 4, 10.5);
    cairo_restore(cr);
}

void drawGroupFrame(cairo_t* cr, Box f, const std::string& caption) {
    cairo_save(cr);
    cairo_new_path(cr);
    const Box inner{f.x + 1, f.y + 1, f.w - 2, f.h - 2};
    // Two rings with opposite shading, one inside the other, read as an engraved groove.
    frame(cr, inner, 1, kShadow, kLight);
    frame(cr, {inner.x + 1, inner.y + 1, inner.w - 2, inner.h - 2}, 1, kLight, kShadow);
    setFont(cr, Face::Sans, 10.5);
    double w = textWidth(cr, caption);
    // Wipes the groove from 3 pixels before the caption to 3 after it. The strip has the dialog
    // face's colour, so the group has to stand on that face.
    fillRect(cr, f.x + 7, f.y - 1, w + 6, 4, kFace);
    dialogText(cr, caption, f.x + 10, f.y + 3.5, 10.5);
    cairo_restore(cr);
}

void drawArrow(cairo_t* cr, double cx, double cy, double length, Direction dir, Colour colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, cx, cy);
    double angle = 0;
    switch (dir) {
    case Direction::Right:
        angle = 0;
        break;
    case Direction::Down:
        angle = kPi / 2;
        break;
    case Direction::Left:
        angle = kPi;
        break;
    case Direction::Up:
        angle = -kPi / 2;
        break;
    }
    // The outline below points right and is turned about its centre. With y running down, a
    // positive angle turns clockwise, so Down is +90 degrees.
    cairo_rotate(cr, angle);
    // For a length of 20 the head is 9 long and 12.8 wide, and the shaft 11 long and 5.2 thick.
    const double h = length / 2, head = length * 0.45, half = length * 0.32, shaft = length * 0.13;
    cairo_move_to(cr, -h, -shaft);
    cairo_line_to(cr, h - head, -shaft);
    cairo_line_to(cr, h - head, -half);
    cairo_line_to(cr, h, 0);
    cairo_line_to(cr, h - head, half);
    cairo_line_to(cr, h - head, shaft);
    cairo_line_to(cr, -h, shaft);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void dialogText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
                Colour colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    setFont(cr, bold ? Face::SansBold : Face::Sans, size);
    setColour(cr, colour);
    leftText(cr, text, x, y);
    cairo_restore(cr);
}

} // namespace paint::client
