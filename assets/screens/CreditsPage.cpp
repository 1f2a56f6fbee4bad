/*
 * Draws the 640 by 480 credits page: a heading, one row for each entry of the table with a sphere
 * before the name and a dotted leader to the role, then fixed contact lines at the foot.
 */
#include "gen/Canvas.h"
#include "paint/Shapes.h"
#include "paint/Text.h"
#include "screens/Pages.h"

#include <string>

namespace screens {

namespace {
struct Credit {
    const char* name;
    const char* role; // empty: no leader
};

// Nine rows, 31 apart from 112, end at 360. A tenth would stand at 391, but an eleventh at 422
// would run into the contact lines, which start at 420.
const Credit kCredits[] = {
    {"Brightwater Interactive Ltd", ""},
    {"Helen Marsh", "Interface and Graphics"},
    {"Tom Okafor", "Video and Sound"},
    {"Priya Raman", "Programming"},
    {"Gareth Lloyd", ""},
    {"Sofia Brandt", "2D Graphics"},
    {"Marcus Webb", "Robot Voice"},
    {"Lena Kowalski", "3D Consultant"},
    {"Owen Pryce", "Animated Icons"},
};
} // namespace

gen::RgbImage renderCredits() {
    gen::Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    paint::setFont(cr, paint::Face::SansBold, 17);
    paint::setColour(cr, paint::kWhite);
    paint::centredText(cr, "Produced for Orvanta by Brightwater Interactive", 320, 58);
    double y = 112;
    for (const Credit& c : kCredits) {
        paint::drawVioletSphere(cr, 112, y - 5, 7, 1.0);
        paint::setFont(cr, paint::Face::Sans, 16);
        paint::setColour(cr, paint::kWhite);
        paint::leftText(cr, c.name, 130, y);
        std::string role = c.role;
        if (!role.empty()) {
            // Roles end at x = 540, with 8 pixels kept free at both ends of the leader. A name 100
            // wide and a role 150 wide give dots from 238 to 376 and a role starting at 390. If
            // the two nearly meet, the loop draws no dots. Both widths are measured in the font
            // set for the name.
            double nameEnd = 130 + paint::textWidth(cr, c.name) + 8;
            double roleStart = 540 - paint::textWidth(cr, role);
            paint::setColour(cr, {0.75, 0.7, 0.9});
            for (double x = nameEnd; x < roleStart - 8; x += 6) {
                cairo_arc(cr, x, y - 2, 0.9, 0, 6.2832);
                // Filling each dot clears the path; otherwise the next arc would be joined to it
                // by a line.
                cairo_fill(cr);
            }
            paint::setColour(cr, paint::kWhite);
            paint::leftText(cr, role, roleStart, y);
        }
        y += 31;
    }
    paint::setFont(cr, paint::Face::Sans, 12);
    paint::setColour(cr, {0.85, 0.85, 0.9});
    paint::leftText(cr, "www.brightwater-interactive.co.uk", 40, 420);
    paint::leftText(cr, "e-mail: studio@brightwater-interactive.co.uk", 40, 437);
    paint::leftText(cr, "tel: 01632 960418", 40, 454);
    return canvas.image();
}

} // namespace screens
