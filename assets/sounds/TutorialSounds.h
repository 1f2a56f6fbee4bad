#pragma once
// The tutorial's effects, synthesised: the short swish of the menu's door as it opens, the
// click of a button press that the lessons play, and the modem under the dial-in screen's
// sentence. Pure functions; the jobs write them.

#include "gen/Sound.h"

namespace sounds {

gen::Sound doorSwish();   // about 0.2 s: an air swish rising and falling, closing with a soft thud
gen::Sound buttonClick(); // about 0.07 s: the press and release of a mouse button

// The dial-in screen's sound, kDialInSeconds long: the spoken sentence with a modem dialling the
// service's number under it, then, from the moment the pictured window reads "Connecting" (or
// once the sentence has ended, if later), the answer tone and the carrier of the line.
inline constexpr double kDialInSeconds = 4.6; // the screen closes 5 s after it starts the sound
inline constexpr double kConnectAt = 3.0;     // the caption changes at the twelfth 250 ms tick
gen::Sound dialIn(gen::Sound voice);

} // namespace sounds
