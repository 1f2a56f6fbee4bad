#include "screens/YourDetArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <string_view>

namespace screens {

namespace {
namespace pc = paint::client;
using pc::Box;

// The bottom edge is at 380 and the shadow reaches 383, one pixel short of the picture's height of
// 384, so the panel cannot grow downwards.
constexpr Box kPanel{100, 38, 316, 342};

void drawPanel(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, kPanel.x + 2, kPanel.y + 3, kPanel.w, kPanel.h, 14);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    paint::roundedRect(cr, kPanel.x, kPanel.y, kPanel.w, kPanel.h, 14);
    {
        // The small inner circle is off centre to put the light towards the upper left. The outer
        // radius of 260 is more than the 233 pixels or so from the panel's middle to a corner, so
        // the shading runs on into the corners.
        paint::Pattern p(cairo_pattern_create_radial(kPanel.x + kPanel.w * 0.35, kPanel.y + 40, 10,
                                                     kPanel.x + kPanel.w / 2, kPanel.y + kPanel.h / 2, 260));
        paint::addStop(p.get(), 0, {0.62, 0.44, 0.92});
        paint::addStop(p.get(), 0.55, {0.38, 0.17, 0.64});
        paint::addStop(p.get(), 1, {0.18, 0.05, 0.36});
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 13);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, "YOUR DETAILS", kPanel.x + kPanel.w / 2, kPanel.y + 16);
    cairo_restore(cr);
}

void caption(cairo_t* cr, const std::string& text, double x, double y, double size = 8.5) {
    pc::dialogText(cr, text, x, y, size, true, {1, 1, 1});
}

void drawForm(cairo_t* cr) {
    for (const yourdet::Field& f : yourdet::kFields) {
        const Box b{double(f.box.x), double(f.box.y), double(f.box.w), double(f.box.h)};
        // The baseline sits 3.5 pixels above the box: the nickname's box starts at 70, so its
        // caption stands on 66.5.
        caption(cr, f.caption, b.x, b.y - 3.5);
        pc::drawField(cr, b);
        // The address box is recognised by its control name, so renaming Label5 in the table would
        // lose its dividing lines.
        if (std::string_view(f.control) == "Label5") {
            // Four one-line boxes, one for each line of the address.
            const double line = b.h / yourdet::kAddressLines;
            // Starts at 1 because four rows need three dividers. Each row is 51 / 4 = 12.75 high,
            // which centres the lines on y 115.75, 128.5 and 141.25.
            for (int i = 1; i < yourdet::kAddressLines; ++i) {
                cairo_set_source_rgb(cr, 0.78, 0.76, 0.84);
                cairo_rectangle(cr, b.x, b.y + i * line - 0.5, b.w, 1);
                cairo_fill(cr);
            }
        }
    }
    // The offer of news, and the small round button that declines it.
    cairo_save(cr);
    paint::setFont(cr, paint::Face::Sans, 8.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    const char* lines[] = {"We will send you news of Orvanta's games releases,",
                           "competitions, tournaments and other offers. Press",
                           "the button if you would rather not receive them."};
    // The baselines fall on 293, 303.5 and 314, which puts the round button at y 303 beside the
    // middle line. The count must match the lines array.
    for (int i = 0; i < 3; ++i)
        paint::leftText(cr, lines[i], 130, 293 + i * 10.5);
    cairo_restore(cr);
    pc::drawOptionButton(cr, 372, 303, "", false);

    const gen::Rect t = yourdet::kRegister;
    // The centre comes to (221.5, 352.5), so REGISTER spans x 186 to 257 and CANCEL starts at
    // 266.5; shifting the target moves both.
    const double cx = t.x + t.w / 2.0, cy = t.y + t.h / 2.0;
    pc::drawButton(cr, {cx - 35.5, cy - 9.5, 71, 19}, "REGISTER", pc::ButtonLook::Orange);
    pc::drawButton(cr, {cx + 45, cy - 9.5, 71, 19}, "CANCEL", pc::ButtonLook::Orange);
}
} // namespace

gen::RgbImage renderYourDetails() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    // The main screen on line, its name above the logo: the form covers the name's usual place.
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight);
    pc::Status status;
    status.server = pc::serverTime("19:39");
    pc::drawStatusPanel(cr, 5, 3, status);
    pc::drawRoundIcon(cr, 455, 19, 15, pc::Icon::Help, pc::IconState::Dimmed);
    pc::drawRoundIcon(cr, 490, 19, 15, pc::Icon::Disconnect, pc::IconState::Dimmed);
    pc::drawRoundIcon(cr, 21, 364, 15, pc::Icon::Offers);
    pc::drawRoundIcon(cr, 56, 364, 15, pc::Icon::News);
    pc::drawRoundIcon(cr, 91, 364, 15, pc::Icon::Competitions);
    pc::drawLogoBadge(cr, 489, 361, 20);
    pc::drawServiceName(cr, 466, 332, 14);
    drawPanel(cr);
    drawForm(cr);
    return canvas.image();
}

} // namespace screens
