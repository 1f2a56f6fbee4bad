#pragma once
// The robot's voice: a narration text spoken by espeak-ng, trimmed and given a light metallic
// colour, either returned for further mixing or written as a WAV into the res folder.

#include "gen/Sound.h"
#include "screens/Studio.h"

#include <string>

namespace sounds {

gen::Sound robotVoice(screens::Studio& studio, const std::string& id);
void writeSpeech(screens::Studio& studio, const std::string& id, const std::string& windowsPath);

} // namespace sounds
