#pragma once
// Sound output for tests on the virtual clock: nothing is heard, but every sound has a
// length (from its wave header, or set by the test for a file name) and a position that
// runs with the clock from the moment it is played, up to that length. A log records
// every play, stop and end so that tests can check what was heard when. Given a report, it
// reports a file cut short as the mixer does.

#include "platform/audio/AudioOutput.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Report;
}

namespace platform::testing {

class SilentAudio final : public AudioOutput {
public:
    explicit SilentAudio(Clock& clock, Report* report = nullptr) : clock_(clock), report_(report) {}

    struct Event {
        Millis at;
        std::string file; // file name in lower case, "" for a sample track
        std::string what; // "play", "stop" or "end"
        Millis from;
    };
    std::vector<Event> log;

    // Gives every sound loaded from a file of this name (lower case, no folder) this length,
    // also those already loaded.
    void setLength(const std::string& fileNameLowerCase, Millis ms);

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
    struct Sound {
        std::string file;
        Millis length = 0;
        bool playing = false;
        Millis startedAt = 0;
        Millis from = 0;
        Millis rest = 0;
    };
    Sound* find(SoundId id);
    void settle(Sound& s);

    Clock& clock_;
    Report* report_;
    std::map<SoundId, Sound> sounds_;
    std::map<std::string, Millis> lengths_;
    SoundId next_ = 1;
};

} // namespace platform::testing
