/*
 * Draws the menu scene from a MenuState, back to front: stars, robot, then the title, medallions
 * and quit button. The last three depend on the medallions flag, so titleLit, active and quitLit
 * have no effect without it. A table ties each emblem to its rectangle, captions and drawing
 * function, and one loop paints them all, passing the roll-over phase to the active one.
 */
#include "screens/MenuArt.h"

#include "gen/Canvas.h"
#include "paint/Emblems.h"
#include "paint/Medallion.h"
#include "paint/Robot.h"
#include "paint/Shapes.h"
#include "paint/Text.h"

#include <cmath>

namespace screens {

namespace {

struct EmblemDef {
    Emblem id;
    gen::Rect rect;
    const char* over;
    const char* under;
    void (*object)(cairo_t*, double, double, double);
};

const EmblemDef kEmblems[] = {
    {Emblem::Costs, menu::kCosts, "WHAT DOES IT", "COST?", paint::drawCoin},
    {Emblem::Where, menu::kWhere, "WHERE DO I", "GET ORVANTA?", paint::drawDishGauge},
    {Emblem::Saver, menu::kSaver, "INSTALL", "SCREENSAVER", paint::drawRocket},
    {Emblem::What, menu::kWhat, "WHAT IS", "ORVANTA?", paint::drawGlobe},
    {Emblem::Games, menu::kGames, "ORVANTA", "GAMES", paint::drawSpaceship},
    {Emblem::Jargon, menu::kJargon, "JARGON", "BUSTER", paint::drawIconCube},
};

void drawTitleArc(cairo_t* cr, bool lit) {
    const double cx = 310, cy = 196, radius = 110;
    if (lit) {
        cairo_save(cr);
        paint::setFont(cr, paint::Face::SerifBold, 18);
        // A warm glow behind the words.
        paint::arcTextPath(cr, "GET STARTED", cx, cy, radius, paint::Arc::Over, 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The strokes go from wide to narrow and add up towards the letters: where all three
        // overlap, the cover is 1 - 0.8 cubed, about 0.49.
        for (double w : {11.0, 7.0, 4.0}) {
            cairo_set_source_rgba(cr, 1.0, 0.75, 0.3, 0.2);
            cairo_set_line_width(cr, w);
            cairo_stroke_preserve(cr);
        }
        // cairo_restore does not bring back or clear the path, so the preserved outline has to be
        // dropped here.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    paint::goldArcText(cr, "GET STARTED", cx, cy, radius, paint::Arc::Over, 18, paint::Face::SerifBold,
                       lit ? 0.85 : 0.0, 1.2);
}

} // namespace

gen::RgbImage renderMainMenu(const MenuState& s) {
    gen::Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    if (s.stars) paint::drawStarfield(cr, 0, 0, 640, 480, 7, 140, 0.55);
    paint::RobotLook robot;
    if (s.bandPhase >= 0) {
        robot.lampPhase = s.bandPhase;
        robot.lampsLit = 1;
        // The glow swings between 0 and 1: a phase of 0 gives 0.5, 0.25 gives 1 and 0.75 gives 0.
        // Phase 1 meets phase 0 again.
        robot.glow = 0.5 + 0.5 * std::sin(2 * 3.14159265358979 * s.bandPhase);
    }
    paint::drawRobot(cr, robot);
    if (s.medallions) {
        drawTitleArc(cr, s.titleLit);
        for (auto& e : kEmblems) {
            bool active = e.id == s.active;
            paint::MedallionLook look;
            look.cx = e.rect.x + e.rect.w / 2.0;
            look.cy = e.rect.y + e.rect.h / 2.0;
            look.over = e.over;
            look.under = e.under;
            // The active glow starts and ends at 0.6 and peaks at 1.0 halfway through.
            look.glow = active ? 0.6 + 0.4 * std::sin(3.14159265358979 * s.phase) : 0.0;
            look.captionLit = active ? 0.6 : 0.0;
            const double phase = active ? s.phase : 0.0, lit = active ? 1.0 : 0.0;
            drawMedallion(cr, look, [&](cairo_t* c, double r) { e.object(c, r, phase, lit); });
        }
        paint::drawQuitButton(cr, menu::kQuit.x + menu::kQuit.w / 2.0, menu::kQuit.y + menu::kQuit.h / 2.0,
                              19.5, s.quitLit ? 1.0 : 0.0);
    }
    return canvas.image();
}

} // namespace screens
