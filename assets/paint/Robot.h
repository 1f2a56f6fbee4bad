#pragma once
// The guide's robot host: a friendly steel robot with a dome head, a glowing visor, a
// shoulder yoke carrying a row of lamps, a chest plate with the service's emblem, arms at
// its sides and short legs. Drawn at a fixed place (kRobotX is its centre line) so that the
// splash and the main menu show it in the same spot.

#include <cairo.h>

namespace paint {

inline constexpr double kRobotX = 321.0;

struct RobotLook {
    double lampPhase = 0.0; // 0..1 position of the running light along the yoke
    double lampsLit = 0.0;  // 0 at rest, 1 with the running light on
    double glow = 0.0;      // visor and chest glow
};

void drawRobot(cairo_t* cr, const RobotLook& look);

} // namespace paint
