#pragma once
// The main menu's background music: a gentle 100 bpm piece in F (pad, bass, bell arpeggio,
// lead melody, soft drums) whose last phrase resolves at 43.2 s and rings on to 48 s, so
// that the menu's 43.9 s loop point falls in its closing chord.

#include "gen/Sound.h"

namespace sounds {

gen::Sound backgroundMusic();

} // namespace sounds
