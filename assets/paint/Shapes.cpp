#include "paint/Shapes.h"

#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Random.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {
// A soft round glow with rays over it. Centre and size are in the caller's current coordinates,
// and the long rays reach 1.3 times size, beyond the glow.
void flare(cairo_t* cr, double x, double y, double size, double alpha) {
    Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, size));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.25, 1, 0.95, 0.7, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 0.8, 0.4, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, x, y, size, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.95, alpha);
    // The lower limit keeps rays of small flares visible; it takes over below a size of 11.2.
    cairo_set_line_width(cr, std::max(0.8, size / 14));
    for (int i = 0; i < 4; ++i) {
        // Each line runs through the centre in both directions, so four steps of 45 degrees give
        // eight rays, long ones on the axes and short ones on the diagonals.
        double a = i * kPi / 4, l = (i % 2 ? 0.6 : 1.3) * size;
        cairo_move_to(cr, x - l * std::cos(a), y - l * std::sin(a));
        cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
    }
    cairo_stroke(cr);
}
} // namespace

void drawLogoDisc(cairo_t* cr, double cx, double cy, double R, double orbit, double shine) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Rim.
    cairo_arc(cr, 0, 0, R, 0, 2 * kPi);
    setGold(cr, -R, R, 0.2);
    cairo_fill(cr);
    // Disc.
    cairo_arc(cr, 0, 0, R * 0.92, 0, 2 * kPi);
    setSource(cr,
              radialGradient(-R * 0.3, -R * 0.4, R * 0.05, 0, 0, R * 0.95,
                             {{0, {0.55, 0.35, 0.9}}, {0.6, {0.22, 0.08, 0.48}}, {1, {0.07, 0.02, 0.18}}}));
    cairo_fill(cr);
    const double tilt = -0.35, orx = R * 0.78, ory = R * 0.26;
    // Strokes one half of the tilted orbit. The planet is painted between the two calls, so it
    // hides part of the rear half and is crossed by the front one. With y pointing down, angles 0
    // to pi are the lower half, which serves as the front.
    auto orbitHalf = [&](bool front) {
        cairo_save(cr);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, orx, ory);
        cairo_new_path(cr);
        if (front)
            cairo_arc(cr, 0, 0, 1, 0, kPi);
        else
            cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
        // Leaves the scaled space before stroking; otherwise the pen would be squashed along with
        // the circle and the line would vary in thickness.
        cairo_restore(cr);
        setGold(cr, -ory, ory, front ? 0.4 : 0.0);
        cairo_set_line_width(cr, R * 0.07);
        cairo_stroke(cr);
    };
    orbitHalf(false);
    // Planet.
    cairo_arc(cr, 0, 0, R * 0.45, 0, 2 * kPi);
    setSource(cr,
              radialGradient(-R * 0.15, -R * 0.18, R * 0.02, 0, 0, R * 0.47,
                             {{0, {0.75, 0.95, 1.0}}, {0.5, {0.15, 0.55, 0.95}}, {1, {0.03, 0.12, 0.4}}}));
    cairo_fill(cr);
    // The planet's bands read as a stylised O.
    cairo_arc(cr, 0, 0, R * 0.28, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, R * 0.06);
    cairo_stroke(cr);
    orbitHalf(true);
    // Star on the orbit.
    double a = 2 * kPi * orbit;
    double sx = orx * std::cos(a), sy = ory * std::sin(a);
    // Applies by hand the rotation that orbitHalf gets from cairo, so the star stays on the line;
    // both must use the same tilt, orx and ory. With R 100 and orbit 0 the point (78, 0) becomes
    // about (73.3, -26.7).
    double x = sx * std::cos(tilt) - sy * std::sin(tilt), y = sx * std::sin(tilt) + sy * std::cos(tilt);
    flare(cr, x, y, R * (0.16 + 0.12 * shine), 0.95);
    if (shine > 0) flare(cr, -R * 0.35, -R * 0.4, R * 0.5 * shine, 0.6 * shine);
    cairo_restore(cr);
}

// alpha acts on the body's gradient only; the rim light and the sheen keep their fixed opacities.
void drawVioletSphere(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Pattern body(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.05, cx, cy, r));
    cairo_pattern_add_color_stop_rgba(body.get(), 0, 0.62, 0.45, 0.95, alpha);
    cairo_pattern_add_color_stop_rgba(body.get(), 0.45, 0.36, 0.16, 0.68, alpha);
    cairo_pattern_add_color_stop_rgba(body.get(), 0.85, 0.2, 0.06, 0.42, alpha);
    cairo_pattern_add_color_stop_rgba(body.get(), 1, 0.12, 0.02, 0.28, alpha);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // Rim light on the lower right and a soft sheen on the upper left.
    cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * kPi);
    Pattern rim(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
    cairo_pattern_add_color_stop_rgba(rim.get(), 0, 0.7, 0.55, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(rim.get(), 0.5, 0.5, 0.3, 0.9, 0.05);
    cairo_pattern_add_color_stop_rgba(rim.get(), 1, 0.75, 0.6, 1, 0.45);
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, cx - r * 0.38, cy - r * 0.55, r * 0.32, r * 0.16);
    Pattern sheen(
        cairo_pattern_create_radial(cx - r * 0.38, cy - r * 0.55, 0, cx - r * 0.38, cy - r * 0.55, r * 0.32));
    cairo_pattern_add_color_stop_rgba(sheen.get(), 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(sheen.get(), 1, 1, 1, 1, 0);
    cairo_set_source(cr, sheen.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawOvalButton(cairo_t* cr, double cx, double cy, double w, double h, const std::string& label,
                    OvalFill fill, double lit) {
    cairo_save(cr);
    // Shadow.
    ellipsePath(cr, cx + 1, cy + 1.5, w / 2, h / 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, w / 2, h / 2);
    if (fill == OvalFill::Gold) {
        setGold(cr, cy - h / 2, cy + h / 2, lit);
    } else {
        Pattern p(cairo_pattern_create_linear(0, cy - h / 2, 0, cy + h / 2));
        cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.7, 0.5, 1.0);
        cairo_pattern_add_color_stop_rgb(p.get(), 0.45, 0.42, 0.2, 0.78);
        cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.2, 0.06, 0.45);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    setColour(cr, fill == OvalFill::Gold ? kGoldDark : Colour{0.95, 0.8, 0.4});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Highlight along the top.
    ellipsePath(cr, cx, cy - h * 0.2, w * 0.4, h * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
    double size = std::min(h * 0.55, 12.0);
    // The font has to be set before measuring and again after each size change, because the width
    // is taken at the context's current font.
    setFont(cr, Face::SansBold, size);
    // Shrinks the label by half a point at a time until it fits in 82 percent of the width. A
    // height of 20 starts at 11, then tries 10.5 and so on; it stops at about 6 even if the label
    // is still wider, and a start size of 6 or less is left as it is.
    while (size > 6 && textWidth(cr, label) > w * 0.82)
        setFont(cr, Face::SansBold, size -= 0.5);
    if (fill == OvalFill::Gold)
        setColour(cr, kInk);
    else
        setColour(cr, kWhite);
    // Moves the baseline down by about half a capital's height, so that the letters rather than
    // their baseline sit at cy.
    centredText(cr, label, cx, cy + size * 0.36);
    cairo_restore(cr);
}

void drawQuitButton(cairo_t* cr, double cx, double cy, double r, double lit) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (lit > 0) {
        Pattern halo(cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.1));
        cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 0.6, 0.2, 0.8 * lit);
        cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 0.3, 0.1, 0);
        cairo_set_source(cr, halo.get());
        cairo_arc(cr, cx, cy, r * 1.1, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi);
    setGold(cr, cy - r, cy + r, 0.2 + 0.6 * lit);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * kPi);
    {
        Pattern p(cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r * 0.7));
        addStop(p.get(), 0, {0.7 + 0.2 * lit, 0.5 + 0.25 * lit, 1.0});
        addStop(p.get(), 1, {0.25 + 0.2 * lit, 0.06 + 0.14 * lit, 0.5 + 0.25 * lit});
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    const double scale = r / 19.5;
    setFont(cr, Face::SansBold, 17 * scale);
    cairo_set_source_rgb(cr, 1, 1, 1);
    centredText(cr, "Q", cx, cy + 6 * scale);
    cairo_restore(cr);
}

// Scatters count stars over the rectangle, with no clip, so a star at the edge can stick out by
// its radius of up to 1.7. Each star takes seven random numbers in a fixed order; adding or
// removing a draw changes every star after it. With the same seed and area, a larger count keeps
// the earlier stars and adds more.
void drawStarfield(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, int count,
                   double brightness) {
    Random rnd(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        double sx = x + rnd.next() * w, sy = y + rnd.next() * h,
               b = brightness * (0.25 + 0.75 * rnd.next() * rnd.next());
        double size = 0.5 + rnd.next() * rnd.next() * 1.2;
        double tint = rnd.next();
        // Tint shifts the star from bluish (0.8, 0.95, 1) at 0 to pinkish (1, 0.8, 1) at 1.
        cairo_set_source_rgba(cr, 0.8 + 0.2 * tint, 0.8 + 0.15 * (1 - tint), 1.0, b);
        cairo_arc(cr, sx, sy, size, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace paint
