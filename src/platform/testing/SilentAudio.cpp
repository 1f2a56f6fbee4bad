#include "platform/testing/SilentAudio.h"

#include "platform/Paths.h"
#include "platform/audio/WaveFile.h"

#include <algorithm>

namespace platform::testing {

void SilentAudio::setLength(const std::string& fileNameLowerCase, Millis ms) {
    lengths_[fileNameLowerCase] = ms;
    for (auto& [id, s] : sounds_)
        if (s.file == fileNameLowerCase) s.length = ms;
}

std::optional<AudioOutput::SoundId> SilentAudio::load(const std::filesystem::path& file, std::string* error) {
    auto info = readWaveInfo(file, error);
    if (!info) return std::nullopt;
    if (report_) reportIfCutShort(report_, file, *info);
    Sound s;
    s.file = toLower(file.filename().string());
    auto set = lengths_.find(s.file);
    s.length = set != lengths_.end() ? set->second : info->length();
    sounds_.emplace(next_, s);
    return next_++;
}

AudioOutput::SoundId SilentAudio::loadSamples(std::vector<std::int16_t> samples, int rate, int channels) {
    Sound s;
    // samples counts the values of all channels together: 88200 values at 2 channels and 44100 Hz
    // are 44100 frames, or 1000 ms. A rate or channel count of 0 or less leaves the length at 0.
    if (rate > 0 && channels > 0)
        s.length = static_cast<Millis>(samples.size() / static_cast<std::size_t>(channels)) * 1000 / rate;
    sounds_.emplace(next_, s);
    return next_++;
}

void SilentAudio::release(SoundId id) {
    sounds_.erase(id);
}

SilentAudio::Sound* SilentAudio::find(SoundId id) {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

// A sound whose time is up has ended at the moment it reached its length.
void SilentAudio::settle(Sound& s) {
    if (!s.playing) return;
    if (s.from + clock_.now() - s.startedAt < s.length) return;
    s.playing = false;
    s.rest = s.length;
    // With length 1000, from 300 and a start at 5000, the end is logged at 5700, however late it
    // is noticed.
    log.push_back({s.startedAt + s.length - s.from, s.file, "end", s.from});
}

void SilentAudio::play(SoundId id, Millis fromMs) {
    Sound* s = find(id);
    if (!s) return;
    settle(*s);
    s->from = std::clamp<Millis>(fromMs, 0, s->length);
    s->startedAt = clock_.now();
    s->playing = true;
    log.push_back({clock_.now(), s->file, "play", s->from});
    // A start at or past the length ends at once, so the log shows the play and then the end.
    settle(*s);
}

void SilentAudio::stop(SoundId id) {
    Sound* s = find(id);
    if (!s) return;
    settle(*s);
    // A sound that has already ended by itself logs no stop.
    if (!s->playing) return;
    s->rest = s->from + clock_.now() - s->startedAt;
    s->playing = false;
    log.push_back({clock_.now(), s->file, "stop", s->from});
}

bool SilentAudio::playing(SoundId id) {
    Sound* s = find(id);
    if (!s) return false;
    settle(*s);
    return s->playing;
}

Millis SilentAudio::position(SoundId id) {
    Sound* s = find(id);
    if (!s) return 0;
    settle(*s);
    return s->playing ? s->from + clock_.now() - s->startedAt : s->rest;
}

Millis SilentAudio::length(SoundId id) {
    Sound* s = find(id);
    return s ? s->length : 0;
}

Millis SilentAudio::remaining(SoundId id) {
    Sound* s = find(id);
    if (!s) return 0;
    settle(*s);
    return s->playing ? s->length - (s->from + clock_.now() - s->startedAt) : 0;
}

} // namespace platform::testing
