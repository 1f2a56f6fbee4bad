/*
 * Paints a medallion from back to front: halo, gold rim, caption band with lettering and studs,
 * inner rim, blue field, the caller's object and a glass sheen. The filled discs shrink from layer
 * to layer, so the earlier ones stay visible only as rings and the order matters. drawMedallion
 * moves the origin to the medallion's centre and derives nearly all sizes from the radius. The
 * object painter runs inside its own clip and saved state.
 */
#include "paint/Medallion.h"

#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <cmath>

namespace paint {

double medallionField(double radius) {
    return radius * 0.63;
}

void drawMedallion(cairo_t* cr, const MedallionLook& m, const std::function<void(cairo_t*, double)>& object) {
    const double R = m.radius, field = medallionField(R), bandOuter = R * 0.9;
    cairo_save(cr);
    cairo_translate(cr, m.cx, m.cy);

    // Halo; it stays the same when lit, so that a lit medallion fits its surroundings.
    {
        // The context keeps its own reference to the source, so the pattern may be released at the
        // end of this block.
        Pattern halo(cairo_pattern_create_radial(0, 0, R * 0.8, 0, 0, R * 1.05));
        cairo_pattern_add_color_stop_rgba(halo.get(), 0, 0.55, 0.35, 0.9, 0.45);
        cairo_pattern_add_color_stop_rgba(halo.get(), 1, 0.3, 0.1, 0.6, 0);
        cairo_set_source(cr, halo.get());
        cairo_arc(cr, 0, 0, R * 1.05, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Outer gold rim.
    cairo_arc(cr, 0, 0, R, 0, 2 * kPi);
    setGold(cr, -R, R, 0.15 + 0.5 * m.glow);
    cairo_fill(cr);
    // Half a pixel inside R, so that the line of width 1 ends at the rim's edge.
    cairo_arc(cr, 0, 0, R - 0.5, 0, 2 * kPi);
    setColour(cr, kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Dark band for the caption.
    {
        Pattern band(cairo_pattern_create_radial(0, -R * 0.3, R * 0.2, 0, 0, bandOuter));
        cairo_pattern_add_color_stop_rgb(band.get(), 0, 0.10 + 0.15 * m.glow, 0.08 + 0.1 * m.glow,
                                         0.30 + 0.2 * m.glow);
        cairo_pattern_add_color_stop_rgb(band.get(), 1, 0.03, 0.02, 0.10 + 0.1 * m.glow);
        cairo_set_source(cr, band.get());
        cairo_arc(cr, 0, 0, bandOuter, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Caption.
    const double size = R * 0.19;
    // At radius 49 the field is 30.87 and the band ends at 44.1, so mid is about 37.5 and the two
    // text radii lie 3.35 on either side of it.
    const double mid = (bandOuter + field) / 2;
    goldArcText(cr, m.over, 0, 0, mid - size * 0.36, Arc::Over, size, Face::SansBold, m.captionLit, 0.4);
    goldArcText(cr, m.under, 0, 0, mid + size * 0.36, Arc::Under, size, Face::SansBold, m.captionLit, 0.4);
    // Small gold studs where the two halves meet.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * mid, 0, R * 0.035, 0, 2 * kPi);
        setGold(cr, -2, 2, 0.4);
        cairo_fill(cr);
    }
    // Inner rim and field.
    cairo_arc(cr, 0, 0, field + R * 0.04, 0, 2 * kPi);
    setGold(cr, -field, field, 0.1 + 0.4 * m.glow);
    cairo_fill(cr);
    {
        Pattern deep(cairo_pattern_create_radial(-field * 0.3, -field * 0.35, field * 0.1, 0, 0, field));
        cairo_pattern_add_color_stop_rgb(deep.get(), 0, 0.18 + 0.2 * m.glow, 0.32 + 0.2 * m.glow,
                                         0.62 + 0.2 * m.glow);
        cairo_pattern_add_color_stop_rgb(deep.get(), 0.7, 0.05, 0.10 + 0.05 * m.glow, 0.30 + 0.1 * m.glow);
        cairo_pattern_add_color_stop_rgb(deep.get(), 1, 0.02, 0.03, 0.14);
        cairo_set_source(cr, deep.get());
        cairo_arc(cr, 0, 0, field, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Restoring lifts the clip again, but it does not bring back the path: an object painter that
    // leaves a current point behind would have the sheen's arc joined to it.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, field, 0, 2 * kPi);
    cairo_clip(cr);
    object(cr, field);
    cairo_restore(cr);
    // Glass sheen over the field.
    {
        Pattern sheen(cairo_pattern_create_linear(0, -field, 0, 0));
        cairo_pattern_add_color_stop_rgba(sheen.get(), 0, 1, 1, 1, 0.28);
        cairo_pattern_add_color_stop_rgba(sheen.get(), 1, 1, 1, 1, 0);
        cairo_set_source(cr, sheen.get());
        // The scale flattens only the path; the gradient was fixed in unscaled units when it
        // became the source.
        cairo_save(cr);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, -field * 0.62, field * 0.78, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace paint
