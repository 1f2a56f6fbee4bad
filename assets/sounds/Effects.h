#pragma once
// The pages' sound effects: the low drone under every information page, the star sparkle
// heard when a page closes, and the applause of the credits.

#include "gen/Sound.h"

namespace sounds {

gen::Sound drone();    // about 5.5 s, steady from the first moment (the pages restart it at 4.73 s)
gen::Sound star();     // about 1 s
gen::Sound applause(); // about 4 s of many clapping hands

} // namespace sounds
