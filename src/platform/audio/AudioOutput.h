#pragma once
// Sound output for the media devices: wave files and raw sample tracks loaded whole, each
// played on a channel of its own, with its position in milliseconds taken from the
// samples heard (mixed and gone out of the device, not only mixed). The mixer back end
// plays through SDL2_mixer (or silently at the right pace on SDL's dummy driver);
// SilentAudio runs on the virtual clock for tests.

#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AudioOutput {
public:
    using SoundId = int;
    virtual ~AudioOutput() = default;

    // Loads a wave file; nothing (and the reason) when it is missing or not a wave file. A
    // file cut short plays what it holds.
    virtual std::optional<SoundId> load(const std::filesystem::path& file, std::string* error) = 0;
    // Interleaved signed 16-bit samples (a video's sound track).
    virtual SoundId loadSamples(std::vector<std::int16_t> samples, int rate, int channels) = 0;
    virtual void release(SoundId id) = 0;

    // Starts from fromMs (a sound that is playing starts again).
    virtual void play(SoundId id, Millis fromMs) = 0;
    virtual void stop(SoundId id) = 0;
    // True until the last sample has been heard.
    virtual bool playing(SoundId id) = 0;
    // Milliseconds heard from the start; stays at the length once the end is reached, and
    // where it was when stopped.
    virtual Millis position(SoundId id) = 0;
    virtual Millis length(SoundId id) = 0;
    // Milliseconds until the end of a playing sound is heard (0 when it does not play): a
    // wait for its end can sleep this long instead of asking again and again.
    virtual Millis remaining(SoundId id) = 0;
};

} // namespace platform
