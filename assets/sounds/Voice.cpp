#include "sounds/Voice.h"

#include "gen/Speech.h"
#include "gen/Synth.h"

#include <cmath>

namespace sounds {

gen::Sound robotVoice(screens::Studio& studio, const std::string& id) {
    gen::Voice voice;
    voice.name = "en-gb";
    voice.wordsPerMinute = 150;
    voice.pitch = 38;
    gen::Sound s = gen::speak(studio.narration.text(id), voice, studio.out.scratchFile(id + ".espeak.wav"));
    gen::trimSilence(s, 0.06);
    // A faint ring modulation and a short comb echo give the voice its robot colour while
    // keeping every word clear.
    const double ring = 70.0;
    std::vector<float> dry = s.samples;
    const std::size_t delay = std::size_t(0.011 * s.rate);
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        float mod = float(std::sin(2 * gen::synth::kPi * ring * double(i) / s.rate));
        float echo = i >= delay ? dry[i - delay] : 0.0f;
        s.samples[i] = 0.8f * dry[i] + 0.18f * dry[i] * mod + 0.25f * echo;
    }
    s.normalise(0.85f);
    s.fadeEnds(0.01, 0.03);
    return s;
}

void writeSpeech(screens::Studio& studio, const std::string& id, const std::string& windowsPath) {
    studio.out.writeResSound(windowsPath, robotVoice(studio, id));
}

} // namespace sounds
