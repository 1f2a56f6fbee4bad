#include "paint/TargetMark.h"

#include "paint/Path.h"

namespace paint {

namespace {
void ring(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void ticks(cairo_t* cr, double cx, double cy, double from, double to) {
    for (int i = 0; i < 4; ++i) {
        double dx = i == 0 ? 1 : i == 1 ? -1 : 0, dy = i == 2 ? 1 : i == 3 ? -1 : 0;
        cairo_move_to(cr, cx + dx * from, cy + dy * from);
        cairo_line_to(cr, cx + dx * to, cy + dy * to);
    }
}

// The mark's strokes, drawn twice: wide in white, then narrower in red. The middle stays
// open so that the button's caption shows through.
void strokes(cairo_t* cr, double cx, double cy, double r, double extra) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    ring(cr, cx, cy, r * 0.86);
    cairo_set_line_width(cr, r * 0.15 + extra);
    cairo_stroke(cr);
    ticks(cr, cx, cy, r * 0.5, r * 1.12);
    cairo_set_line_width(cr, r * 0.1 + extra);
    cairo_stroke(cr);
}
} // namespace

void drawTargetMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    strokes(cr, cx + 1, cy + 1.5, r, 2.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    strokes(cr, cx, cy, r, 2.6);
    cairo_set_source_rgb(cr, 0.9, 0.05, 0.05);
    strokes(cr, cx, cy, r, 0);
    cairo_restore(cr);
}

} // namespace paint
