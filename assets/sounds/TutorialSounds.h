#pragma once
// The tutorial's two effects, synthesised: the short swish of the menu's door as it opens,
// and the click of a button press that the lessons play. Pure functions; the jobs write them.

#include "gen/Sound.h"

namespace sounds {

gen::Sound doorSwish();   // about 0.2 s: an air swish rising and falling, closing with a soft thud
gen::Sound buttonClick(); // about 0.07 s: the press and release of a mouse button

} // namespace sounds
