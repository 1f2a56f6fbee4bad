#include "paint/ClientChrome.h"

#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Random.h"
#include "paint/Shapes.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace paint::client {

namespace {
// A lamp: a small glassy disc, green when lit, dark otherwise.
void lamp(cairo_t* cr, double cx, double cy, double r, bool lit) {
    // Without this, cairo would draw a line from a leftover current point to the start of the arc.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The gradient starts up and to the left of the centre, so the light seems to come from there,
    // as on the icons and discs below.
    Pattern p(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r));
    if (lit) {
        addStop(p.get(), 0, {0.85, 1.0, 0.8});
        addStop(p.get(), 1, {0.1, 0.6, 0.15});
    } else {
        addStop(p.get(), 0, {0.55, 0.6, 0.55});
        addStop(p.get(), 1, {0.12, 0.2, 0.13});
    }
    cairo_set_source(cr, p.get());
    // Keeps the circle as the path, so that the outline can be stroked along it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A dark readout box with light green figures, as the client shows its times.
void readout(cairo_t* cr, double x, double y, double w, double h, const std::string& text) {
    roundedRect(cr, x, y, w, h, 2);
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.68, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    setFont(cr, Face::SansBold, 9);
    cairo_set_source_rgb(cr, 0.55, 1.0, 0.55);
    // The extra 3.2 moves the text down so that it looks centred in height. For the panel's boxes
    // this gives 13 + 7.5 + 3.2 = 23.7, almost level with the lamp labels at 23.5.
    centredText(cr, text, x + w / 2, y + h / 2 + 3.2);
}

// Sets its font and colour each time, since readout leaves its own green and larger size behind.
void tinyLabel(cairo_t* cr, const std::string& text, double x, double y) {
    setFont(cr, Face::SansBold, 7);
    cairo_set_source_rgb(cr, 1, 1, 1);
    leftText(cr, text, x, y);
}

// Each symbol is drawn in a square of side 2 round (0, 0) in the current source colour, with
// round caps and joins and a stroke width of 0.2 unless it sets its own.
void helpSymbol(cairo_t* cr) {
    cairo_arc(cr, 0, -0.35, 0.42, kPi * 1.05, kPi * 2.25);
    cairo_line_to(cr, 0.0, 0.25);
    cairo_set_line_width(cr, 0.26);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0.68, 0.16, 0, 2 * kPi);
    cairo_fill(cr);
}

void quitSymbol(cairo_t* cr) {
    cairo_arc(cr, 0, 0.08, 0.62, -kPi / 2 + 0.75, 3 * kPi / 2 - 0.75);
    cairo_move_to(cr, 0, -0.8);
    cairo_line_to(cr, 0, -0.05);
    cairo_set_line_width(cr, 0.24);
    cairo_stroke(cr);
}

// A plug pulled out of its socket.
void disconnectSymbol(cairo_t* cr) {
    cairo_rectangle(cr, -0.85, -0.3, 0.6, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, -0.25, -0.15);
    cairo_line_to(cr, -0.05, -0.15);
    cairo_move_to(cr, -0.25, 0.15);
    cairo_line_to(cr, -0.05, 0.15);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.25, -0.3, 0.45, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, 0.7, 0);
    cairo_line_to(cr, 0.95, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.1, -0.75);
    cairo_line_to(cr, -0.05, -0.45);
    cairo_move_to(cr, 0.1, 0.75);
    cairo_line_to(cr, -0.05, 0.45);
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
}

// A wrapped present.
void offersSymbol(cairo_t* cr) {
    cairo_rectangle(cr, -0.75, -0.3, 1.5, 1.05);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, -0.1, -0.3, 0.2, 1.05);
    cairo_rectangle(cr, -0.75, 0.05, 1.5, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 0, -0.35);
    cairo_curve_to(cr, -0.7, -1.0, -0.75, -0.35, 0, -0.35);
    cairo_move_to(cr, 0, -0.35);
    cairo_curve_to(cr, 0.7, -1.0, 0.75, -0.35, 0, -0.35);
    cairo_set_line_width(cr, 0.16);
    cairo_stroke(cr);
}

void newsSymbol(cairo_t* cr) {
    roundedRect(cr, -0.8, -0.7, 1.6, 1.4, 0.12);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, -0.6, -0.5, 0.5, 0.45);
    for (int i = 0; i < 4; ++i)
        cairo_rectangle(cr, 0.05, -0.5 + i * 0.25, 0.55, 0.1);
    for (int i = 0; i < 2; ++i)
        cairo_rectangle(cr, -0.6, 0.15 + i * 0.25, 1.2, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A trophy cup.
void competitionsSymbol(cairo_t* cr) {
    cairo_move_to(cr, -0.55, -0.75);
    cairo_line_to(cr, 0.55, -0.75);
    cairo_curve_to(cr, 0.55, 0.0, 0.3, 0.2, 0.1, 0.25);
    cairo_line_to(cr, 0.1, 0.5);
    cairo_line_to(cr, 0.4, 0.62);
    cairo_line_to(cr, 0.4, 0.8);
    cairo_line_to(cr, -0.4, 0.8);
    cairo_line_to(cr, -0.4, 0.62);
    cairo_line_to(cr, -0.1, 0.5);
    cairo_line_to(cr, -0.1, 0.25);
    cairo_curve_to(cr, -0.3, 0.2, -0.55, 0.0, -0.55, -0.75);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, -0.55, -0.42, 0.26, kPi / 2, 3 * kPi / 2);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0.55, -0.42, 0.26, kPi / 2, -kPi / 2);
    cairo_set_line_width(cr, 0.13);
    cairo_stroke(cr);
}

void detailsSymbol(cairo_t* cr) {
    cairo_arc(cr, 0, -0.42, 0.34, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, -0.75, 0.85);
    cairo_curve_to(cr, -0.75, 0.05, 0.75, 0.05, 0.75, 0.85);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A desk modem with its lights, and a telephone handset on top.
void modemSymbol(cairo_t* cr) {
    roundedRect(cr, -0.85, 0.05, 1.7, 0.6, 0.12);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int i = 0; i < 4; ++i)
        cairo_rectangle(cr, -0.62 + i * 0.3, 0.3, 0.14, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, -0.7, -0.2);
    cairo_curve_to(cr, -0.45, -0.85, 0.45, -0.85, 0.7, -0.2);
    cairo_set_line_width(cr, 0.24);
    cairo_stroke(cr);
    cairo_arc(cr, -0.65, -0.22, 0.18, 0, 2 * kPi);
    cairo_arc(cr, 0.65, -0.22, 0.18, 0, 2 * kPi);
    cairo_fill(cr);
}

// A joystick.
void gamesSymbol(cairo_t* cr) {
    roundedRect(cr, -0.8, 0.35, 1.6, 0.45, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0.4);
    cairo_line_to(cr, 0.12, -0.35);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, 0.15, -0.5, 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, -0.5, 0.25, 0.14, 0, 2 * kPi);
    cairo_fill(cr);
}

// A padlock.
void parentalSymbol(cairo_t* cr) {
    roundedRect(cr, -0.6, -0.1, 1.2, 0.95, 0.12);
    cairo_fill(cr);
    cairo_arc(cr, 0, -0.3, 0.38, kPi, 2 * kPi);
    cairo_line_to(cr, 0.38, -0.1);
    cairo_move_to(cr, -0.38, -0.1);
    cairo_line_to(cr, -0.38, -0.3);
    cairo_set_line_width(cr, 0.18);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_arc(cr, 0, 0.25, 0.12, 0, 2 * kPi);
    cairo_rectangle(cr, -0.05, 0.25, 0.1, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

void refreshSymbol(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 0.6, -kPi * 0.35, kPi * 1.25);
    cairo_set_line_width(cr, 0.22);
    cairo_stroke(cr);
    double a = -kPi * 0.35, x = 0.6 * std::cos(a), y = 0.6 * std::sin(a);
    cairo_move_to(cr, x + 0.35, y - 0.2);
    cairo_line_to(cr, x - 0.05, y + 0.38);
    cairo_line_to(cr, x - 0.35, y - 0.25);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void printSymbol(cairo_t* cr) {
    cairo_rectangle(cr, -0.45, -0.8, 0.9, 0.55);
    cairo_fill(cr);
    roundedRect(cr, -0.85, -0.25, 1.7, 0.7, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.45, 0.3, 0.9, 0.55);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, -0.3, 0.45, 0.6, 0.07);
    cairo_rectangle(cr, -0.3, 0.62, 0.6, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
}

using SymbolPainter = void (*)(cairo_t*);
// Indexed by Icon, in the order of its enumerators.
constexpr SymbolPainter kSymbols[] = {
    helpSymbol,         // Icon::Help
    quitSymbol,         // Icon::Quit
    disconnectSymbol,   // Icon::Disconnect
    offersSymbol,       // Icon::Offers
    newsSymbol,         // Icon::News
    competitionsSymbol, // Icon::Competitions
    detailsSymbol,      // Icon::Details
    modemSymbol,        // Icon::Modem
    gamesSymbol,        // Icon::Games
    parentalSymbol,     // Icon::Parental
    refreshSymbol,      // Icon::Refresh
    printSymbol,        // Icon::Print
};
static_assert(std::size(kSymbols) == std::size_t(Icon::Print) + 1);

void symbol(cairo_t* cr, Icon icon) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.2);
    kSymbols[std::size_t(icon)](cr);
}
} // namespace

// All random numbers come from one generator, so adding or removing a single draw changes
// everything painted after it. The numbers of clouds and veins are fixed, which makes a larger
// area look sparser.
void drawMarbleGround(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Clouds reach up to 90 units from their centres and veins wander freely, so without the clip
    // they would spill over the edges.
    cairo_clip(cr);
    {
        Pattern base(cairo_pattern_create_linear(x, y, x + w, y + h));
        addStop(base.get(), 0, {0.88, 0.88, 0.9});
        addStop(base.get(), 0.5, kGround);
        addStop(base.get(), 1, {0.76, 0.76, 0.79});
        cairo_set_source(cr, base.get());
        cairo_paint(cr);
    }
    Random rnd(seed);
    // Mottled clouds, then the veins: broad soft bands with a fine thread down each.
    for (int i = 0; i < 60; ++i) {
        double cx = x + rnd.next() * w, cy = y + rnd.next() * h, r = rnd.range(20, 90);
        Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
        double v = rnd.next() < 0.5 ? 0.96 : 0.7;
        // Fading to nothing at the rim hides the circle's edge; overlapping clouds add up to an
        // uneven mottling.
        addStop(p.get(), 0, {v, v, v + 0.02}, 0.14);
        addStop(p.get(), 1, {v, v, v + 0.02}, 0.0);
        cairo_set_source(cr, p.get());
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        double px = x + rnd.next() * w, py = y + rnd.next() * h;
        // Veins start out near 36 degrees, give or take 29, so they share a general slant down to
        // the right. Each of the five pieces may then turn by up to 29 degrees more.
        double a = rnd.range(-0.5, 0.5) + kPi / 5;
        cairo_new_path(cr);
        cairo_move_to(cr, px, py);
        for (int k = 0; k < 5; ++k) {
            double step = rnd.range(40, 90);
            double nx = px + step * std::cos(a), ny = py + step * std::sin(a);
            cairo_curve_to(cr, px + rnd.range(-20, 20), py + rnd.range(-20, 20), nx + rnd.range(-20, 20),
                           ny + rnd.range(-20, 20), nx, ny);
            px = nx, py = ny, a += rnd.range(-0.5, 0.5);
        }
        // Veins 0, 3, 6, 9 and 12 are dark, the other nine light.
        const bool dark = i % 3 == 0;
        const double v = dark ? 0.6 : 0.98;
        // Light veins ask for a blue of 1.01, which cairo limits to 1.
        cairo_set_source_rgba(cr, v, v, v + 0.03, 0.07);
        cairo_set_line_width(cr, rnd.range(6, 14));
        // Keeps the path, so that the fine thread follows exactly the same line as the broad band.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, v, v, v + 0.03, dark ? 0.18 : 0.3);
        cairo_set_line_width(cr, rnd.range(0.6, 1.3));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

std::string serverTime(const std::string& hhmm) {
    return hhmm + " " + kServerDate;
}

void drawStatusPanel(cairo_t* cr, double x, double y, const Status& s) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The shadow is the same shape moved by 1 and 2, and has to be painted before the panel that
    // covers most of it.
    roundedRect(cr, x + 1, y + 2, kStatusW, kStatusH, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x, y, kStatusW, kStatusH, 5);
    setSource(cr, verticalGradient(y, y + kStatusH, kVioletLight, kViolet, kVioletDark));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.12, 0.04, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    tinyLabel(cr, "ON LINE", x + 6, y + 10);
    readout(cr, x + 5, y + 13, 44, 15, s.online);
    tinyLabel(cr, "SERVER TIME", x + 56, y + 10);
    readout(cr, x + 55, y + 13, 82, 15, s.server);
    tinyLabel(cr, "CHALLENGES", x + 144, y + 10);
    setFont(cr, Face::SansBold, 7.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    lamp(cr, x + 148, y + 20.5, 3.6, s.receivedLit);
    setFont(cr, Face::SansBold, 7.5);
    // White is set again because lamp leaves its dark outline colour as the source.
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The text has about 21 units before the next lamp's edge at x + 174.4, so a long count would
    // run into it.
    leftText(cr, "IN " + std::to_string(s.received), x + 153, y + 23.5);
    lamp(cr, x + 178, y + 20.5, 3.6, s.acceptedLit);
    setFont(cr, Face::SansBold, 7.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    leftText(cr, "OK " + std::to_string(s.accepted), x + 183, y + 23.5);
    cairo_restore(cr);
}

// Layers go from back to front: halo, shadow, ring, disc, symbol. A lit icon reaches 1.45 times r,
// so radius 15 needs nearly 22 units round its centre.
void drawRoundIcon(cairo_t* cr, double cx, double cy, double r, Icon icon, IconState state) {
    cairo_save(cr);
    cairo_new_path(cr);
    const bool lit = state == IconState::Lit, dim = state == IconState::Dimmed;
    if (lit) {
        // The strongest part of the halo is hidden under the ring. At the ring's edge its opacity
        // has already dropped from 0.9 to about 0.54.
        Pattern halo(cairo_pattern_create_radial(cx, cy, r * 0.7, cx, cy, r * 1.45));
        addStop(halo.get(), 0, {1.0, 0.85, 0.3}, 0.9);
        addStop(halo.get(), 1, {1.0, 0.6, 0.1}, 0.0);
        cairo_set_source(cr, halo.get());
        cairo_arc(cr, cx, cy, r * 1.45, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx + r * 0.08, cy + r * 0.12, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // Bevelled ring.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    {
        Pattern ring(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
        // The type must be spelt out here, as a bare braced list cannot be an operand of ?:.
        addStop(ring.get(), 0, dim ? Colour{0.92, 0.92, 0.92} : Colour{0.98, 0.95, 1.0});
        addStop(ring.get(), 0.5, dim ? Colour{0.7, 0.7, 0.72} : Colour{0.68, 0.62, 0.8});
        addStop(ring.get(), 1, dim ? Colour{0.45, 0.45, 0.47} : Colour{0.25, 0.16, 0.38});
        // Cairo takes its own reference to the pattern, so the fill after this block still works
        // once ring has gone out of scope.
        cairo_set_source(cr, ring.get());
    }
    cairo_fill(cr);
    const double ri = r * 0.8;
    cairo_arc(cr, cx, cy, ri, 0, 2 * kPi);
    {
        Pattern disc(cairo_pattern_create_radial(cx - ri * 0.35, cy - ri * 0.4, ri * 0.05, cx, cy, ri));
        if (dim) {
            addStop(disc.get(), 0, {0.8, 0.8, 0.82});
            addStop(disc.get(), 1, {0.55, 0.55, 0.58});
        } else if (lit) {
            addStop(disc.get(), 0, {1.0, 0.9, 0.5});
            addStop(disc.get(), 0.6, kOrange);
            addStop(disc.get(), 1, {0.7, 0.25, 0.02});
        } else {
            addStop(disc.get(), 0, {0.72, 0.55, 0.98});
            addStop(disc.get(), 0.6, kViolet);
            addStop(disc.get(), 1, kVioletDark);
        }
        cairo_set_source(cr, disc.get());
    }
    cairo_fill(cr);
    cairo_translate(cr, cx, cy);
    // Turns the symbol's square of side 2 into one that just fits the disc: its corners lie at 0.7
    // times the root of 2, or 0.99 of the disc's radius.
    cairo_scale(cr, ri * 0.7, ri * 0.7);
    if (dim)
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    else
        cairo_set_source_rgb(cr, 1, 1, 1);
    symbol(cr, icon);
    cairo_restore(cr);
}

// The caller's font and colour survive, since cairo saves both with the rest of its state.
void drawCaption(cairo_t* cr, const std::string& text, double cx, double y, double size, Colour colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    setFont(cr, Face::SansBold, size);
    setColour(cr, colour);
    centredText(cr, text, cx, y);
    cairo_restore(cr);
}

void drawLogoBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    {
        Pattern p(cairo_pattern_create_radial(cx, cy - r * 0.3, 0, cx, cy, r));
        addStop(p.get(), 0, {0.2, 0.1, 0.32});
        addStop(p.get(), 1, {0.04, 0.01, 0.08});
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    // The logo leaves a dark rim of 22 percent: for a radius of 20 it is 15.6 wide from the
    // centre, with 4.4 round it.
    drawLogoDisc(cr, cx, cy, r * 0.78);
    cairo_restore(cr);
}

void drawServiceName(cairo_t* cr, double cx, double y, double size) {
    cairo_save(cr);
    cairo_new_path(cr);
    setFont(cr, Face::SansBold, size);
    // A pale copy, moved down and right, goes under the dark text and gives it a light edge. The
    // shift is fixed, so it shows less at larger sizes.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    centredText(cr, "ORVANTA", cx + 0.8, y + 0.8);
    setColour(cr, kVioletDark);
    centredText(cr, "ORVANTA", cx, y);
    cairo_restore(cr);
}

void drawPurpleDisc(cairo_t* cr, double cx, double cy, double r, const std::string& heading) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 2, cy + 3, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    {
        Pattern p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.05, cx, cy, r));
        addStop(p.get(), 0, {0.62, 0.44, 0.92});
        addStop(p.get(), 0.55, {0.38, 0.17, 0.64});
        addStop(p.get(), 1, {0.18, 0.05, 0.36});
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (!heading.empty()) {
        // The heading grows with the disc up to radius 150, then stays at 18; a radius of 100
        // gives 12.
        double size = std::min(18.0, r * 0.12);
        setFont(cr, Face::SansBold, size);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // At this height the disc is about 1.39 times r wide, so 139 units for a radius of 100.
        // The text is not shrunk to fit, so a long heading would stick out.
        centredText(cr, heading, cx, cy - r * 0.72);
    }
    cairo_restore(cr);
}

// All positions are fixed for a screen of kWidth by kHeight. The ground must come first, as it
// covers the whole area.
void drawMainScreen(cairo_t* cr, const MainScreen& look) {
    drawMarbleGround(cr, 0, 0, kWidth, kHeight);
    drawStatusPanel(cr, 5, 3, look.status);
    drawRoundIcon(cr, 455, 19, 15, Icon::Help, look.topIcons);
    drawRoundIcon(cr, 490, 19, 15, look.topRight, look.topIcons);
    // Icons in a row stand 35 apart, which leaves 5 between rings of radius 15. When lit, each
    // halo slightly overlaps the icon drawn before it.
    drawRoundIcon(cr, 21, 364, 15, Icon::Offers, look.bottomIcons);
    drawRoundIcon(cr, 56, 364, 15, Icon::News, look.bottomIcons);
    drawRoundIcon(cr, 91, 364, 15, Icon::Competitions, look.bottomIcons);
    if (look.logo) drawLogoBadge(cr, 489, 361, 20);
    // The badge's left edge is at 489 - 20 = 469, so the name moves left to make room for it.
    drawServiceName(cr, look.logo ? 428 : 470, 369, 14);
}

} // namespace paint::client
