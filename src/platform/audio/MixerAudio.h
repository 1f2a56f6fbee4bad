#pragma once
// Sound output through SDL2_mixer. The output runs at the rate the guide's media use, so
// most files are played as they are; any other format is converted once at load, and the
// converted samples of a file are kept for its next open. Each loaded sound keeps a mixer
// channel of its own. Its position counts the samples heard: those mixed from it, less what
// still waits in the device's buffer. While no channel plays, the device is paused. When no
// sound device opens it says so once and plays on SDL's dummy driver, which mixes at the
// real pace, so that positions and blocking plays last as long as the sounds.

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace platform {

class Report;

class MixerAudio final : public AudioOutput {
    struct Key {
        explicit Key() = default;
    };

public:
    // Never fails: without a sound device the sounds play silently at their own pace.
    // Lines about the device and the files go to report (standard error without one).
    static std::unique_ptr<MixerAudio> create(Report* report = nullptr);
    MixerAudio(Key, Report* report);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // True when nothing is heard (the dummy driver, or no mixer at all).
    bool silent() const;
    // True while the device is paused because no channel plays.
    bool paused() const;

    std::optional<SoundId> load(const std::filesystem::path& file, std::string* error) override;
    SoundId loadSamples(std::vector<std::int16_t> samples, int rate, int channels) override;
    void release(SoundId id) override;
    void play(SoundId id, Millis fromMs) override;
    void stop(SoundId id) override;
    bool playing(SoundId id) override;
    Millis position(SoundId id) override;
    Millis length(SoundId id) override;
    Millis remaining(SoundId id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
