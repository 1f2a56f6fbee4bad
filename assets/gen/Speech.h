#pragma once
// Speech through the espeak-ng program, started without a shell. speak() writes espeak's own
// WAV (22050 Hz mono) to a file and reads it back; the caller shapes and writes the result.

#include "gen/Sound.h"

#include <filesystem>
#include <string>

namespace gen {

struct Voice {
    std::string name = "en-gb";
    int wordsPerMinute = 150;
    int pitch = 50;   // 0..99
    int gapTenMs = 0; // extra pause between words, in 10 ms units
};

// Runs espeak-ng; throws with its exit status when it fails. `scratch` is a file path the
// call may overwrite.
Sound speak(const std::string& text, const Voice& voice, const std::filesystem::path& scratch);

// Cuts leading and trailing near-silence, keeping `pad` seconds at each end.
void trimSilence(Sound& sound, double pad = 0.05, float threshold = 0.01f);

} // namespace gen
