#pragma once
// The main menu's round emblems: a gold-rimmed disc with a dark band that carries a caption
// in gold capitals (over the top and under the bottom), and a deep blue field in which the
// emblem's object is painted by the caller. `glow` (0..1) lights rim, band and field.

#include <cairo.h>
#include <functional>
#include <string>

namespace paint {

struct MedallionLook {
    double cx = 0, cy = 0, radius = 49;
    std::string over, under; // caption halves
    double glow = 0.0;
    double captionLit = 0.0;
};

// The inner field's radius for a medallion of the given outer radius.
double medallionField(double radius);

// The object painter gets the context translated to the field's centre and clipped to it,
// and the field's radius.
void drawMedallion(cairo_t* cr, const MedallionLook& look,
                   const std::function<void(cairo_t*, double)>& object);

} // namespace paint
