#pragma once
// The robot's voice: a narration text spoken by espeak-ng, trimmed, given a light metallic
// colour and written as a WAV into the res folder.

#include "screens/Studio.h"

#include <string>

namespace sounds {

void writeSpeech(screens::Studio& studio, const std::string& id, const std::string& windowsPath);

} // namespace sounds
