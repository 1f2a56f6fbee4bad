#pragma once
// A sound in memory: float samples in -1..1, interleaved when stereo, with its rate. The WAV
// reader and writer (16-bit PCM) and the mixing helpers work on it; synthesis is in Synth.

#include <filesystem>
#include <vector>

namespace gen {

struct Sound {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    Sound() = default;
    Sound(int rate_, int channels_, double seconds)
        : rate(rate_), channels(channels_), samples(std::size_t(seconds * rate_) * channels_, 0.0f) {}
    std::size_t frames() const { return samples.size() / std::size_t(channels); }
    double seconds() const { return double(frames()) / rate; }

    // Adds a mono signal at `atSeconds`, panned (-1 left .. 1 right) when this sound is stereo.
    void add(const std::vector<float>& mono, double atSeconds, float gain = 1.0f, float pan = 0.0f);
    // Scales so that the loudest sample reaches `peak`.
    void normalise(float peak = 0.89f);
    // Short linear fades at both ends against clicks.
    void fadeEnds(double inSeconds, double outSeconds);
};

void writeWav(const std::filesystem::path& file, const Sound& sound);
Sound readWav(const std::filesystem::path& file);

} // namespace gen
