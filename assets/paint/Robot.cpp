/*
 * Paints the robot in absolute coordinates, with x measured from kRobotX and y written out as
 * numbers, so moving it means a translation by the caller. Parts go from back to front and overlap
 * by a few pixels, each later part hiding the seam of an earlier one: hips over leg tops, torso
 * over arms, yoke over torso and neck, dome over the antenna's foot. The small helpers build or
 * take a path, fill it and end with a stroke that clears it, so the next part starts clean. The
 * look changes only the yoke lamps, the chest core and the eyes.
 */
#include "paint/Robot.h"

#include "paint/Path.h"
#include "paint/Pattern.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {
// Strokes the current path and clears it, so it has to be the last step for a shape.
void outline(cairo_t* cr, double width = 1.2) {
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.12);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Expects a finished path from the caller. The fill preserves that path because the outline needs
// it again; x0 and x1 are the span of the steel shading and are normally the shape's own left and
// right edges.
void steelShape(cairo_t* cr, double x0, double x1, double lit = 0) {
    setSteel(cr, x0, x1, lit);
    cairo_fill_preserve(cr);
    outline(cr);
}

void joint(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // The gradient starts up and to the left of the centre, which makes the flat disc look like a
    // ball lit from that side.
    Pattern p(cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r));
    cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.8, 0.82, 0.9);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.2, 0.22, 0.3);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    outline(cr, 1);
}

// side is -1 or 1 and mirrors the shoulder, elbow and hand positions about the centre line. For -1
// they lie at x 249, 245 and 251, so the arm bends slightly outward at the elbow. The joint is
// painted between the two arm pieces, and the forearm then covers its lower part.
void arm(cairo_t* cr, double side) {
    const double X = kRobotX;
    const double sx = X + side * 72, ex = X + side * 76, hx = X + side * 70;
    // Upper arm.
    roundedRect(cr, std::min(sx, ex) - 9, 168, 18, 66, 8);
    steelShape(cr, std::min(sx, ex) - 9, std::min(sx, ex) + 9);
    joint(cr, ex, 238, 9);
    // Forearm.
    roundedRect(cr, std::min(ex, hx) - 8, 240, 17, 58, 7);
    steelShape(cr, std::min(ex, hx) - 8, std::min(ex, hx) + 9);
    // Hand: a three-fingered claw.
    cairo_new_path(cr);
    for (int f = -1; f <= 1; ++f) {
        cairo_move_to(cr, hx + f * 5, 298);
        cairo_curve_to(cr, hx + f * 7, 308, hx + f * 6, 312, hx + f * 4, 316);
    }
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.12);
    cairo_set_line_width(cr, 5.5);
    // Nothing here sets the cap back, so it holds until drawRobot restores its state, and the
    // belly lines, antenna and smile get round ends too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same finger paths are stroked twice: dark at 5.5, then steel at 3.5, which leaves a dark
    // edge one pixel wide on each side.
    cairo_stroke_preserve(cr);
    setSteel(cr, hx - 9, hx + 9);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}
} // namespace

void drawRobot(cairo_t* cr, const RobotLook& look) {
    const double X = kRobotX;
    cairo_save(cr);
    // Soft violet aura behind the figure.
    {
        Pattern aura(cairo_pattern_create_radial(X, 250, 20, X, 250, 170));
        cairo_pattern_add_color_stop_rgba(aura.get(), 0, 0.35, 0.2, 0.7, 0.35);
        cairo_pattern_add_color_stop_rgba(aura.get(), 1, 0.2, 0.05, 0.4, 0);
        cairo_set_source(cr, aura.get());
        // Only the path is narrowed, to an ellipse 127.5 by 170 in half-axes; the gradient was set
        // before the scale and stays round. Restoring before the fill does not alter the path,
        // which is already transformed.
        cairo_save(cr);
        cairo_translate(cr, X, 250);
        cairo_scale(cr, 0.75, 1);
        cairo_arc(cr, 0, 0, 170, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    // Legs and feet.
    for (double side : {-1.0, 1.0}) {
        double lx = X + side * 24;
        roundedRect(cr, lx - 12, 312, 24, 66, 8);
        steelShape(cr, lx - 12, lx + 12);
        joint(cr, lx, 342, 8);
        // The foot is shifted 4 pixels outward from its leg, so the toes point apart; it starts at
        // 374, above the leg's end at 378, to leave no gap.
        roundedRect(cr, lx - 20 + side * 4, 374, 40, 18, 7);
        steelShape(cr, lx - 20, lx + 20);
    }
    // Hips.
    roundedRect(cr, X - 40, 290, 80, 26, 12);
    steelShape(cr, X - 40, X + 40);
    // Arms behind the torso.
    arm(cr, -1);
    arm(cr, 1);
    // Torso.
    cairo_new_path(cr);
    cairo_move_to(cr, X - 50, 168);
    cairo_line_to(cr, X + 50, 168);
    cairo_curve_to(cr, X + 52, 212, X + 38, 258, X + 27, 296);
    cairo_line_to(cr, X - 27, 296);
    cairo_curve_to(cr, X - 38, 258, X - 52, 212, X - 50, 168);
    cairo_close_path(cr);
    // The shading span is a little wider than the shape, whose curves have control points out to
    // 52 from the centre line.
    steelShape(cr, X - 54, X + 54);
    // Chest plate with the glowing emblem.
    roundedRect(cr, X - 30, 190, 60, 62, 10);
    {
        // Choosing a source leaves the plate's path alone, so the path built above can still be
        // filled and then stroked in gold.
        Pattern plate(cairo_pattern_create_linear(0, 190, 0, 252));
        cairo_pattern_add_color_stop_rgb(plate.get(), 0, 0.16, 0.12, 0.3);
        cairo_pattern_add_color_stop_rgb(plate.get(), 1, 0.05, 0.03, 0.12);
        cairo_set_source(cr, plate.get());
    }
    cairo_fill_preserve(cr);
    setGold(cr, 190, 252, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    {
        const double cy = 221, rr = 17;
        Pattern core(cairo_pattern_create_radial(X, cy, 0, X, cy, rr + 8));
        // glow moves only the green part here, from 0.9 to 1, which turns the centre from faint
        // pink to pure white.
        cairo_pattern_add_color_stop_rgba(core.get(), 0, 1, 0.9 + 0.1 * look.glow, 1, 1);
        cairo_pattern_add_color_stop_rgba(core.get(), 0.45, 0.7, 0.45, 1.0, 0.9);
        cairo_pattern_add_color_stop_rgba(core.get(), 1, 0.4, 0.1, 0.8, 0);
        cairo_set_source(cr, core.get());
        cairo_arc(cr, X, cy, rr + 8, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, X, cy, rr * 0.65, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.25, 0.05, 0.5, 0.7);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Panel lines on the belly.
    for (int i = 0; i < 3; ++i) {
        // Each line is 3 pixels shorter at both ends than the one above, following the torso's
        // taper: half-widths 20, 17 and 14.
        cairo_move_to(cr, X - 20 + i * 3, 264 + i * 8);
        cairo_line_to(cr, X + 20 - i * 3, 264 + i * 8);
    }
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Neck.
    roundedRect(cr, X - 9, 134, 18, 14, 3);
    steelShape(cr, X - 9, X + 9);
    // Shoulder yoke with its lamps (the band across the shoulders).
    roundedRect(cr, X - 84, 146, 168, 26, 13);
    {
        Pattern yoke(cairo_pattern_create_linear(0, 146, 0, 172));
        cairo_pattern_add_color_stop_rgb(yoke.get(), 0, 0.9, 0.93, 1.0);
        cairo_pattern_add_color_stop_rgb(yoke.get(), 0.45, 0.55, 0.6, 0.72);
        cairo_pattern_add_color_stop_rgb(yoke.get(), 1, 0.2, 0.22, 0.3);
        cairo_set_source(cr, yoke.get());
    }
    cairo_fill_preserve(cr);
    outline(cr);
    roundedRect(cr, X - 74, 153, 148, 12, 6);
    cairo_set_source_rgb(cr, 0.08, 0.06, 0.16);
    cairo_fill(cr);
    const int lamps = 11;
    for (int i = 0; i < lamps; ++i) {
        // Eleven lamps have ten gaps, so they stand 13.2 apart, from x 255 to 387.
        double x = X - 66 + i * 132.0 / (lamps - 1);
        double d = std::fabs(double(i) / (lamps - 1) - look.lampPhase);
        // Distance is measured round a ring, so the light leaves at one end and enters at the
        // other without a jump. This relies on lampPhase lying in 0..1. At phase 0.9 the first
        // lamp is 0.9 away directly but 0.1 round the ring, as near as the lamp at 0.8.
        d = std::min(d, 1 - d);
        // A bell-shaped falloff: with lampsLit 1, a lamp 0.1 away gets 0.67, one 0.2 away 0.20 and
        // one 0.3 away 0.03, which falls below the halo threshold.
        double on = look.lampsLit * std::exp(-d * d * 40);
        if (on > 0.05) {
            Pattern g(cairo_pattern_create_radial(x, 159, 0, x, 159, 9));
            cairo_pattern_add_color_stop_rgba(g.get(), 0, 1, 0.95, 0.6, 0.9 * on);
            cairo_pattern_add_color_stop_rgba(g.get(), 1, 1, 0.6, 0.1, 0);
            cairo_set_source(cr, g.get());
            cairo_arc(cr, x, 159, 9, 0, 2 * kPi);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, 159, 3.6, 0, 2 * kPi);
        Colour off{0.55, 0.3, 0.08}, hot{1.0, 0.97, 0.7};
        // While the running light is on, even distant lamps keep a base level of 0.3; with
        // lampsLit 0 the whole row shows the off colour.
        Colour c = mix(off, hot, std::max(on, 0.3 * look.lampsLit));
        setColour(cr, c);
        cairo_fill(cr);
    }
    for (double side : {-1.0, 1.0})
        joint(cr, X + side * 78, 160, 9);
    // Head: a dome with a visor and a small antenna.
    cairo_move_to(cr, X, 112);
    cairo_line_to(cr, X, 100);
    cairo_set_source_rgb(cr, 0.5, 0.55, 0.65);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    {
        Pattern bulb(cairo_pattern_create_radial(X - 1, 97, 0, X, 98, 6));
        cairo_pattern_add_color_stop_rgb(bulb.get(), 0, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgb(bulb.get(), 1, 0.6, 0.2, 0.9);
        cairo_set_source(cr, bulb.get());
        cairo_arc(cr, X, 98, 4.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, X - 25, 138);
    cairo_line_to(cr, X - 25, 126);
    cairo_curve_to(cr, X - 25, 104, X + 25, 104, X + 25, 126);
    cairo_line_to(cr, X + 25, 138);
    cairo_curve_to(cr, X + 15, 142, X - 15, 142, X - 25, 138);
    cairo_close_path(cr);
    steelShape(cr, X - 25, X + 25);
    // Ear discs.
    for (double side : {-1.0, 1.0})
        joint(cr, X + side * 26, 126, 5);
    // Visor and eyes.
    roundedRect(cr, X - 19, 118, 38, 12, 6);
    cairo_set_source_rgb(cr, 0.03, 0.05, 0.12);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        double ex = X + side * 9;
        // The radius here and in the arc below must match, so that the glow reaches zero alpha at
        // its edge. At rest it spans y 118 to 130, exactly the visor's height; at glow 1 it spills
        // 2 pixels beyond.
        Pattern eye(cairo_pattern_create_radial(ex, 124, 0, ex, 124, 6 + 2 * look.glow));
        cairo_pattern_add_color_stop_rgba(eye.get(), 0, 0.85, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(eye.get(), 0.4, 0.2, 0.85, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(eye.get(), 1, 0.1, 0.4, 1, 0);
        cairo_set_source(cr, eye.get());
        cairo_arc(cr, ex, 124, 6 + 2 * look.glow, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Smile grille.
    cairo_move_to(cr, X - 8, 134);
    cairo_curve_to(cr, X - 4, 137, X + 4, 137, X + 8, 134);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.25);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace paint
