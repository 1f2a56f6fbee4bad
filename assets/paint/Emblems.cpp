/*
 * Paints animated emblems around the origin of the caller's cairo context, scaled by `r`. `phase`
 * is the position in the animation, and the motions repeat when it goes from 0 to 1, because they
 * use whole turns or whole spacings; `lit` adds brightness or extra movement. Each emblem is built
 * from back to front, so later shapes hide the joins of earlier ones. Transforms are undone before
 * return, but drawCoin(), drawDishGauge() and drawGlobe() leave their source and line settings on
 * the context.
 */
#include "paint/Emblems.h"

#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace paint {

namespace {
// A white glow fading to nothing at `size`, with a thin cross reaching 1.4 times as far. Callers
// can pass a strength of zero to get no sparkle.
void sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
    if (alpha <= 0) return;
    Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, size));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, x, y, size, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, x - size * 1.4, y);
    cairo_line_to(cr, x + size * 1.4, y);
    cairo_move_to(cr, x, y - size * 1.4);
    cairo_line_to(cr, x, y + size * 1.4);
    cairo_stroke(cr);
}
} // namespace

void drawCoin(cairo_t* cr, double r, double phase, double lit) {
    // `c` is the coin's radius and `theta` its turn about the upright axis; the cosine gives the
    // visible width of the face. With r = 20 the radius is 14, and an eighth of a turn narrows the
    // half width to 9.9.
    const double c = r * 0.7, theta = 2 * kPi * phase;
    const double s = std::cos(theta), thick = r * 0.09;
    // The lower limit keeps a sliver of face when the coin is edge-on, where the cosine is zero:
    // 0.84 for a radius of 14.
    const double w = c * std::max(std::fabs(s), 0.06);
    // Edge: a darker band beside the face when the coin turns.
    const double edgeShift = std::sin(theta) * thick;
    // The rear rim is the same ellipse moved sideways by the sine, so it shows on the right in the
    // first half turn, on the left in the second, and not at all face-on.
    ellipsePath(cr, edgeShift, 0, w, c);
    setColour(cr, kGoldDark);
    cairo_fill(cr);
    // Fills the gap between the rear rim and the face at top and bottom, where two shifted
    // ellipses alone would leave notches. The minimum handles a shift to either side.
    cairo_rectangle(cr, std::min(0.0, edgeShift), -c, std::fabs(edgeShift), 2 * c);
    setColour(cr, mix(kGoldDark, kGold, 0.3));
    cairo_fill(cr);
    // Face.
    ellipsePath(cr, 0, 0, w, c);
    {
        Pattern face(cairo_pattern_create_radial(-w * 0.3, -c * 0.35, 0, 0, 0, c * 1.1));
        Colour hi = mix(kGoldLight, {1, 1, 0.9}, lit * 0.6);
        cairo_pattern_add_color_stop_rgb(face.get(), 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(face.get(), 0.6, kGold.r, kGold.g, kGold.b);
        cairo_pattern_add_color_stop_rgb(face.get(), 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
        cairo_set_source(cr, face.get());
    }
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, w * 0.82, c * 0.82);
    setColour(cr, kGoldDark, 0.8);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    // Embossed O with a star, squeezed with the face.
    if (std::fabs(s) > 0.25) {
        cairo_save(cr);
        // The letter is squeezed by the absolute cosine, so it is never mirrored on the back. The
        // test above drops it near edge-on, where the scale would approach zero: it shows at phase
        // 0.2 (0.31) but not at 0.22 (0.19).
        cairo_scale(cr, std::fabs(s), 1);
        setFont(cr, Face::SerifBold, c * 1.15);
        double tw = textWidth(cr, "O");
        // A pale copy slightly down and to the right, mostly covered by the dark one, gives the
        // raised look.
        cairo_move_to(cr, -tw / 2 + 0.6, c * 0.4 + 0.6);
        cairo_text_path(cr, "O");
        setColour(cr, kGoldLight, 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, -tw / 2, c * 0.4);
        cairo_text_path(cr, "O");
        setColour(cr, kGoldDark);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Twice the angle makes the glint peak whenever a side faces the viewer, at phases 0 and 0.5,
    // and vanish edge-on at 0.25 and 0.75.
    sparkle(cr, -w * 0.45, -c * 0.5, r * 0.14, lit * (0.5 + 0.5 * std::cos(theta * 2)));
}

void drawDishGauge(cairo_t* cr, double r, double phase, double lit) {
    // The dish: a wide bowl seen from the front, its inner face the dial.
    const double R = r * 0.8, cy = r * 0.2;
    cairo_new_path(cr);
    // With y running down, the arc from pi to 2 pi passes over the top, so this is the upper half
    // disc. The scale, ticks and needle use the same range, from left to right.
    cairo_arc(cr, 0, cy, R, kPi, 2 * kPi);
    cairo_close_path(cr);
    {
        Pattern bowl(cairo_pattern_create_linear(0, cy - R, 0, cy));
        cairo_pattern_add_color_stop_rgb(bowl.get(), 0, 0.85, 0.88, 0.95);
        cairo_pattern_add_color_stop_rgb(bowl.get(), 1, 0.35, 0.40, 0.52);
        cairo_set_source(cr, bowl.get());
    }
    cairo_fill(cr);
    // Coloured scale.
    const std::array<Colour, 3> bands = {Colour{0.2, 0.8, 0.3}, Colour{0.95, 0.85, 0.2},
                                         Colour{0.9, 0.25, 0.15}};
    for (int i = 0; i < 3; ++i) {
        // Without a fresh path cairo_arc() would join the new arc to any current point with a
        // line.
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, R * 0.82, kPi + i * kPi / 3, kPi + (i + 1) * kPi / 3);
        setColour(cr, mix(bands[i], {1, 1, 1}, lit * 0.3));
        // The stroke is centred on its radius, so the bands cover 0.74 to 0.90 of R and the ticks,
        // ending at 0.72, stay just inside them.
        cairo_set_line_width(cr, R * 0.16);
        cairo_stroke(cr);
    }
    setColour(cr, {0.1, 0.1, 0.15});
    cairo_set_line_width(cr, 1);
    for (int t = 0; t <= 10; ++t) {
        double a = kPi + t * kPi / 10;
        cairo_move_to(cr, R * 0.62 * std::cos(a), cy + R * 0.62 * std::sin(a));
        cairo_line_to(cr, R * 0.72 * std::cos(a), cy + R * 0.72 * std::sin(a));
    }
    cairo_stroke(cr);
    // Rim and stand.
    cairo_new_path(cr);
    cairo_arc(cr, 0, cy, R, kPi, 2 * kPi);
    cairo_close_path(cr);
    setGold(cr, cy - R, cy, 0.3 + lit * 0.4);
    cairo_set_line_width(cr, R * 0.08);
    cairo_stroke(cr);
    cairo_move_to(cr, -R * 0.35, cy + r * 0.45);
    cairo_line_to(cr, 0, cy);
    cairo_line_to(cr, R * 0.35, cy + r * 0.45);
    setSteel(cr, -R * 0.35, R * 0.35);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    // Needle: rests low, swings up and settles back with the animation.
    const double swing = 0.5 - 0.5 * std::cos(2 * kPi * phase);
    // The needle's place as a share of the half circle: 0.22 at rest and 0.84 at phase 0.5. The
    // tremble is multiplied by the swing, so it dies out at rest, and the sum stays below 0.88,
    // within the dial.
    const double a = kPi + kPi * (0.22 + 0.62 * swing + 0.04 * std::sin(6 * kPi * phase) * swing);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, R * 0.78 * std::cos(a), cy + R * 0.78 * std::sin(a));
    setColour(cr, {0.9, 0.1, 0.1});
    cairo_set_line_width(cr, R * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, 0, cy, R * 0.1, 0, 2 * kPi);
    setGold(cr, cy - 3, cy + 3, 0.5);
    cairo_fill(cr);
    // Signal rings rising from the dish when lit.
    for (int k = 0; k < 3; ++k) {
        // Three rings a third of a cycle apart. Each grows from 0.2 R to 0.7 R while fading out,
        // so its jump back to the start is not seen at the large end. At phase 0 they stand at 0,
        // 1/3 and 2/3 of their way.
        double t = std::fmod(phase + k / 3.0, 1.0);
        double alpha = lit * (1 - t);
        if (alpha <= 0.01) continue;
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy - R * 0.9, R * (0.2 + 0.5 * t), kPi * 1.2, kPi * 1.8);
        cairo_set_source_rgba(cr, 0.6, 0.9, 1.0, alpha);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void drawRocket(cairo_t* cr, double r, double phase, double lit) {
    const double t = 2 * kPi * phase;
    cairo_save(cr);
    // Lifts and shakes a little while lit.
    cairo_translate(cr, lit * 0.8 * std::sin(5 * t), -lit * (1.5 + 1.5 * std::sin(t)));
    // Leans 30 degrees to the right. Coming after the translation, it leaves the shaking along the
    // picture's own axes. From here the nose is at -L / 2 and the tail at 0.38 L.
    cairo_rotate(cr, kPi / 6);
    const double L = r * 1.15, W = r * 0.26;
    // Flame.
    const double flick = 0.55 + 0.25 * std::sin(7 * t) + 0.2 * std::sin(11 * t + 1);
    // The flicker lies between 0.1 and 1, so the flame stays within 0.2 to 0.38 L unlit and about
    // 0.24 to 0.73 L fully lit. Its sines use whole multiples of the turn, which closes the loop.
    const double flame = L * (0.18 + (0.2 + 0.35 * lit) * flick);
    // The wide orange layer first, then a smaller pale core on it. Flame and fins come before the
    // body, which hides their inner ends.
    for (int layer = 0; layer < 2; ++layer) {
        double f = layer ? flame * 0.6 : flame, w = layer ? W * 0.35 : W * 0.6;
        cairo_move_to(cr, -w, L * 0.38);
        cairo_curve_to(cr, -w, L * 0.38 + f * 0.5, -w * 0.2, L * 0.38 + f, 0, L * 0.38 + f * 1.1);
        cairo_curve_to(cr, w * 0.2, L * 0.38 + f, w, L * 0.38 + f * 0.5, w, L * 0.38);
        cairo_close_path(cr);
        if (layer)
            cairo_set_source_rgb(cr, 1, 1, 0.7);
        else
            cairo_set_source_rgba(cr, 1, 0.5, 0.1, 0.9);
        cairo_fill(cr);
    }
    // Fins.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * W * 0.9, L * 0.05);
        cairo_line_to(cr, side * W * 2.0, L * 0.42);
        cairo_line_to(cr, side * W * 0.9, L * 0.32);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.8, 0.12, 0.1);
        cairo_fill(cr);
    }
    // Body.
    cairo_move_to(cr, 0, -L * 0.5);
    cairo_curve_to(cr, W * 1.3, -L * 0.3, W, L * 0.2, W * 0.8, L * 0.38);
    cairo_line_to(cr, -W * 0.8, L * 0.38);
    cairo_curve_to(cr, -W, L * 0.2, -W * 1.3, -L * 0.3, 0, -L * 0.5);
    cairo_close_path(cr);
    setSteel(cr, -W, W, lit);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.25);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Nose cone and window.
    cairo_move_to(cr, 0, -L * 0.5);
    cairo_curve_to(cr, W * 0.7, -L * 0.42, W * 0.95, -L * 0.33, W * 1.0, -L * 0.28);
    cairo_line_to(cr, -W * 1.0, -L * 0.28);
    cairo_curve_to(cr, -W * 0.95, -L * 0.33, -W * 0.7, -L * 0.42, 0, -L * 0.5);
    cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
    cairo_fill(cr);
    cairo_arc(cr, 0, -L * 0.1, W * 0.45, 0, 2 * kPi);
    // A gold disc, of which the smaller glass disc drawn next leaves only a rim.
    setGold(cr, -L * 0.1 - W * 0.45, -L * 0.1 + W * 0.45, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, 0, -L * 0.1, W * 0.32, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.3 + 0.4 * lit, 0.7 + 0.2 * lit, 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawGlobe(cairo_t* cr, double r, double phase, double lit) {
    const double R = r * 0.78, tilt = 0.35;
    const double alpha = 0.75 + 0.25 * lit;
    cairo_set_line_width(cr, 1.1);
    // Back half of the wires, dim.
    auto wires = [&](bool front) {
        for (int m = 0; m < 6; ++m) {
            // Meridians are 30 degrees apart and one cycle moves each by exactly one spacing, so
            // the last picture matches the first although the globe has not made a full turn.
            double lon = (m + phase) * kPi / 6; // meridians, turning with the phase
            double rx = R * std::sin(lon);
            cairo_new_path(cr);
            cairo_save(cr);
            // A meridian seen edge-on has no width, and cairo rejects a scale of zero, hence the
            // minimum of 0.3.
            cairo_scale(cr, std::max(std::fabs(rx), 0.3) / R, 1);
            // The half of the meridian ellipse on the near side of the globe.
            bool nearRight = std::cos(lon) > 0;
            // Each meridian is split into a right and a left half, one for each pass. At phase 0,
            // m = 1 lies at 30 degrees and has its near half on the right; m = 5 at 150 degrees
            // has it on the left.
            if (front == nearRight)
                cairo_arc(cr, 0, 0, R, -kPi / 2, kPi / 2);
            else
                cairo_arc(cr, 0, 0, R, kPi / 2, 3 * kPi / 2);
            // Restored before the stroke: the path keeps its squeezed shape, but the line keeps an
            // even width.
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.3, 1.0, 0.6, front ? alpha : alpha * 0.3);
            cairo_stroke(cr);
        }
        for (int p = -2; p <= 2; ++p) {
            // Parallels at 0 and about 28 and 55 degrees north and south. None reaches a pole, so
            // `rx` stays above zero for the division below. They do not depend on the phase, as
            // turning leaves them unchanged.
            double lat = p * kPi / 6.5, y = -R * std::sin(lat) * std::cos(tilt), rx = R * std::cos(lat);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, y);
            cairo_scale(cr, 1, std::max(rx * std::sin(tilt), 0.3) / rx);
            if (front)
                cairo_arc(cr, 0, 0, rx, 0, kPi);
            else
                cairo_arc(cr, 0, 0, rx, kPi, 2 * kPi);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.3, 1.0, 0.6, front ? alpha : alpha * 0.3);
            cairo_stroke(cr);
        }
    };
    // The far wires, the question mark and then the near wires: this order puts the mark inside
    // the globe.
    wires(false);
    // The question mark inside.
    setFont(cr, Face::SerifBold, R * 1.5);
    double tw = textWidth(cr, "?");
    cairo_new_path(cr);
    cairo_move_to(cr, -tw / 2, R * 0.5);
    cairo_text_path(cr, "?");
    cairo_set_source_rgb(cr, 0.1, 0.05, 0);
    cairo_set_line_width(cr, 2);
    // The dark stroke goes under the gold fill, which covers its inner half and leaves a thin
    // outline.
    cairo_stroke_preserve(cr);
    setGold(cr, -R * 0.6, R * 0.5, 0.2 + 0.5 * lit);
    cairo_fill(cr);
    wires(true);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, R, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.4, 1.0, 0.7, alpha);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void drawSpaceship(cairo_t* cr, double r, double phase, double lit) {
    const double t = 2 * kPi * phase;
    // Stars streaming past while lit.
    if (lit > 0) {
        for (int i = 0; i < 9; ++i) {
            double y = -r * 0.8 + i * r * 0.2;
            // Stars run left from r to -1.2 r and then start again. A cycle covers two such spans
            // exactly, so the loop closes, and the 37 per star staggers them. With r = 20 and
            // phase 0.25, star 1 has moved (22 + 37) mod 44 = 15 and stands at 5.
            double x = r - std::fmod(phase * 2 * r * 2.2 + i * 37.0, 2.2 * r);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r * 0.25, y);
            cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.6 * lit);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_save(cr);
    // The bobbing and rocking scale with `lit`; unlit, the ship keeps a fixed slight tilt. The
    // stars are drawn before this and stay level.
    cairo_translate(cr, 0, r * 0.1 + lit * r * 0.08 * std::sin(t));
    cairo_rotate(cr, -0.12 + lit * 0.08 * std::sin(t + 1));
    const double W = r * 0.92, H = r * 0.26;
    // Dome.
    ellipsePath(cr, 0, -H * 0.55, W * 0.42, H * 1.35);
    {
        Pattern glass(cairo_pattern_create_radial(-W * 0.12, -H * 1.2, 0, 0, -H * 0.5, W * 0.45));
        cairo_pattern_add_color_stop_rgba(glass.get(), 0, 0.9, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(glass.get(), 1, 0.2, 0.6, 0.8, 0.9);
        cairo_set_source(cr, glass.get());
    }
    cairo_fill(cr);
    // Hull.
    ellipsePath(cr, 0, 0, W, H);
    {
        Pattern hull(cairo_pattern_create_linear(0, -H, 0, H));
        cairo_pattern_add_color_stop_rgb(hull.get(), 0, 0.95, 0.97, 1.0);
        cairo_pattern_add_color_stop_rgb(hull.get(), 0.5, 0.6, 0.65, 0.75);
        cairo_pattern_add_color_stop_rgb(hull.get(), 1, 0.25, 0.27, 0.35);
        cairo_set_source(cr, hull.get());
    }
    cairo_fill(cr);
    ellipsePath(cr, 0, H * 0.55, W * 0.45, H * 0.4);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.4);
    cairo_fill(cr);
    // Running lights round the rim.
    const int lights = 7;
    for (int i = 0; i < lights; ++i) {
        double u = -0.8 + 1.6 * i / (lights - 1);
        // The lights follow the front of a flattened ellipse: 0.25 H below the centre at the ends
        // (u = 0.8 either way) and 0.35 H in the middle.
        double x = W * u, y = H * 0.25 * std::sqrt(1 - u * u) + H * 0.1;
        // Each light trails its left neighbour by a seventh of a beat, so a bright spot runs to
        // the right three times per cycle. Unlit, they share one steady dim level.
        double on = lit > 0 ? 0.5 + 0.5 * std::cos(2 * kPi * (phase * 3 - double(i) / lights)) : 0.35;
        cairo_arc(cr, x, y, r * 0.055, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1.0, 0.55 + 0.45 * on, 0.2 + 0.6 * on * on);
        cairo_fill(cr);
    }
    // Engine glow underneath.
    {
        Pattern glow(cairo_pattern_create_radial(0, H * 0.8, 0, 0, H * 0.8, W * 0.5));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, 0.6, 0.9, 1, 0.5 + 0.4 * lit);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.2, 0.4, 1, 0);
        cairo_set_source(cr, glow.get());
        ellipsePath(cr, 0, H * 1.0, W * 0.5, H * 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

namespace {
// Holds cube points and directions as well as projected points, where x and y are drawing
// coordinates and a larger z is nearer to the viewer.
struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Strokes and shapes are in shares of the face's edge and follow its slant. Colour and line
// settings are changed freely, relying on the caller's save and restore.
void faceIcon(cairo_t* cr, int kind) {
    // Drawn in the face's unit square.
    cairo_set_line_width(cr, 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.12, 0.06, 0.02);
    switch (kind) {
    case 0: // chat bubble
        cairo_new_path(cr);
        cairo_arc(cr, 0.5, 0.45, 0.28, 0, 2 * kPi);
        cairo_move_to(cr, 0.35, 0.68);
        cairo_line_to(cr, 0.25, 0.85);
        cairo_line_to(cr, 0.5, 0.72);
        cairo_stroke(cr);
        break;
    case 1: // trophy
        cairo_move_to(cr, 0.3, 0.2);
        cairo_line_to(cr, 0.7, 0.2);
        cairo_curve_to(cr, 0.7, 0.55, 0.55, 0.6, 0.5, 0.6);
        cairo_curve_to(cr, 0.45, 0.6, 0.3, 0.55, 0.3, 0.2);
        cairo_fill(cr);
        cairo_rectangle(cr, 0.46, 0.6, 0.08, 0.15);
        cairo_rectangle(cr, 0.32, 0.75, 0.36, 0.08);
        cairo_fill(cr);
        break;
    case 2: // joystick
        cairo_rectangle(cr, 0.22, 0.68, 0.56, 0.14);
        cairo_fill(cr);
        cairo_move_to(cr, 0.5, 0.7);
        cairo_line_to(cr, 0.5, 0.32);
        cairo_stroke(cr);
        cairo_arc(cr, 0.5, 0.28, 0.1, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
        cairo_fill(cr);
        break;
    case 3: // envelope
        cairo_rectangle(cr, 0.2, 0.3, 0.6, 0.4);
        cairo_move_to(cr, 0.2, 0.3);
        cairo_line_to(cr, 0.5, 0.52);
        cairo_line_to(cr, 0.8, 0.3);
        cairo_stroke(cr);
        break;
    default: { // star
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between the outer and
            // inner radius to give five tips.
            double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 0.15 : 0.34;
            cairo_line_to(cr, 0.5 + rr * std::cos(a), 0.5 + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    }
}
} // namespace

void drawIconCube(cairo_t* cr, double r, double phase, double lit) {
    // Half the cube's edge, since the corners lie at 1 and -1. A corner is then at most about 0.78
    // r from the centre, whatever the turn.
    const double s = r * 0.45;
    const double yaw = kPi / 5 + 2 * kPi * phase, pitch = 0.45;
    // Turns the point about the upright axis, then tips the top towards the viewer. y is negated
    // because cairo's y runs down; z stays unscaled, as it is used only to tell which way a face
    // looks.
    auto project = [&](V3 p) {
        double x = p.x * std::cos(yaw) + p.z * std::sin(yaw);
        double z = -p.x * std::sin(yaw) + p.z * std::cos(yaw);
        double y = p.y * std::cos(pitch) - z * std::sin(pitch);
        double z2 = p.y * std::sin(pitch) + z * std::cos(pitch);
        return V3{x * s, -y * s, z2};
    };
    // `origin` is the corner that becomes the icon's top left, `u` runs along its top and `v` down
    // its side. A bottom face is not needed: with this fixed pitch it would always look away.
    struct FaceDef {
        V3 origin, u, v, normal;
        int icon;
    };
    // Each face: a corner and its two edges (so that icons stand upright on the sides).
    const std::array<FaceDef, 5> faces = {{
        {{-1, 1, 1}, {2, 0, 0}, {0, -2, 0}, {0, 0, 1}, 0},
        {{1, 1, 1}, {0, 0, -2}, {0, -2, 0}, {1, 0, 0}, 1},
        {{1, 1, -1}, {-2, 0, 0}, {0, -2, 0}, {0, 0, -1}, 2},
        {{-1, 1, -1}, {0, 0, 2}, {0, -2, 0}, {-1, 0, 0}, 3},
        {{-1, 1, -1}, {2, 0, 0}, {0, 0, 2}, {0, 1, 0}, 4},
    }};
    const V3 light{-0.4, 0.7, 0.6};
    for (auto& f : faces) {
        V3 n = project(f.normal);
        V3 n0 = project({0, 0, 0});
        double facing = n.z - n0.z;
        // Skips faces turned away or nearly edge-on, whose matrix would have almost no area and
        // could not be inverted. The visible faces of a cube never overlap, so they need no
        // sorting. At phase 0 the front, left and top pass.
        if (facing <= 0.02) continue;
        V3 o = project(f.origin), pu = project({f.origin.x + f.u.x, f.origin.y + f.u.y, f.origin.z + f.u.z}),
           pv = project({f.origin.x + f.v.x, f.origin.y + f.v.y, f.origin.z + f.v.z});
        V3 eu = pu - o, ev = pv - o;
        // Taken from the unturned normal, so each face keeps its shade throughout the turn: about
        // 0.87 for the top, 0.82 for the front, 0.73 for the left, and the minimum of 0.55 for the
        // two facing away from the light.
        double shade =
            0.55 + 0.45 * std::max(0.0, f.normal.x * light.x + f.normal.y * light.y + f.normal.z * light.z);
        cairo_save(cr);
        cairo_matrix_t m;
        // Maps the unit square onto the projected face: (0, 0) to its origin, (1, 0) to the end of
        // `u` and (0, 1) to the end of `v`. The outline's width of 0.05 is therefore also a share
        // of the edge.
        cairo_matrix_init(&m, eu.x, eu.y, ev.x, ev.y, o.x, o.y);
        cairo_transform(cr, &m);
        cairo_rectangle(cr, 0, 0, 1, 1);
        Colour c = mix(mix(kGoldDark, kGoldLight, shade), {1, 1, 0.9}, lit * 0.35);
        setColour(cr, c);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.18, 0.04);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        faceIcon(cr, f.icon);
        cairo_restore(cr);
    }
}

} // namespace paint
