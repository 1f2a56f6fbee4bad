#pragma once
// The lessons' target mark: a red ring with crosshair ticks pointing at its centre, every stroke
// edged in white so that it reads over dark and light buttons alike. The middle is open, so the
// button under the mark stays recognisable. The caller paints what lies under the mark first.

#include <cairo.h>

namespace paint {

// A mark whose outer ring has radius r, centred on (cx, cy); it reaches about 1.15 r.
void drawTargetMark(cairo_t* cr, double cx, double cy, double r);

} // namespace paint
