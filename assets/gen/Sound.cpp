/*
 * Mixes mono signals into one interleaved float buffer, evens out its level, fades its ends and
 * converts it to and from 16-bit WAV bytes. The helpers change the samples in place and set no
 * limit on their size, so sums may pass 1 while mixing; writeWav clamps them at the very end.
 * Calling normalise after the last add therefore keeps loud passages from being cut flat.
 */
#include "gen/Sound.h"

#include "gen/Files.h"
#include "gen/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace gen {

// Panning keeps the power constant: pan 0 gives each side 0.707 of the gain, pan -1 gives 1 and 0.
// A pan outside -1..1 would take the root of a negative number. The sound never grows, so whatever
// runs past its end is dropped, and a negative time starts at frame 0.
void Sound::add(const std::vector<float>& mono, double atSeconds, float gain, float pan) {
    const std::size_t start = std::size_t(std::max(0.0, atSeconds) * rate);
    const float left = channels == 2 ? gain * std::sqrt(0.5f * (1.0f - pan)) : gain;
    const float right = gain * std::sqrt(0.5f * (1.0f + pan));
    for (std::size_t i = 0; i < mono.size() && start + i < frames(); ++i) {
        if (channels == 2) {
            samples[(start + i) * 2] += mono[i] * left;
            samples[(start + i) * 2 + 1] += mono[i] * right;
        } else {
            samples[start + i] += mono[i] * gain;
        }
    }
}

void Sound::normalise(float peak) {
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    // Silence has no peak to scale to, and the division below would be by zero.
    if (top <= 0) return;
    for (float& s : samples)
        s *= peak / top;
}

void Sound::fadeEnds(double inSeconds, double outSeconds) {
    const std::size_t n = frames();
    const std::size_t fin = std::min(n, std::size_t(inSeconds * rate));
    const std::size_t fout = std::min(n, std::size_t(outSeconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        float g = 1;
        if (i < fin) g = float(i) / float(fin);
        // The last frame gets exactly 0: with fout 100 the gains run 0.99, 0.98 down to 0. Where
        // both fades overlap the smaller gain wins. A zero-length fade never reaches its division.
        if (n - i <= fout) g = std::min(g, float(n - i - 1) / float(fout));
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] *= g;
    }
}

void writeWav(const std::filesystem::path& file, const Sound& sound) {
    const std::uint32_t dataBytes = std::uint32_t(sound.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, unsigned(sound.channels));
    put32(out, std::uint32_t(sound.rate));
    put32(out, std::uint32_t(sound.rate * sound.channels * 2));
    put16(out, unsigned(sound.channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : sound.samples) {
        // Clamping comes before the cast, as a value beyond 16 bits would wrap round to the
        // opposite sign.
        int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, unsigned(std::uint16_t(std::int16_t(v))));
    }
    writeFile(file, out);
}

Sound readWav(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        throw std::runtime_error("not a WAV file: " + file.string());
    Sound sound;
    int bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size = get32(bytes.data() + pos + 4);
        const std::uint8_t* body = bytes.data() + pos + 8;
        std::size_t avail = std::min<std::size_t>(size, bytes.size() - pos - 8);
        if (!std::memcmp(bytes.data() + pos, "fmt ", 4) && avail >= 16) {
            sound.channels = int(get16(body + 2));
            sound.rate = int(get32(body + 4));
            bits = int(get16(body + 14));
        } else if (!std::memcmp(bytes.data() + pos, "data", 4)) {
            // bits is still 0 until a format chunk has been read, so data that comes before it is
            // refused too.
            if (bits != 16) throw std::runtime_error("not 16-bit PCM: " + file.string());
            for (std::size_t i = 0; i + 1 < avail; i += 2)
                sound.samples.push_back(float(std::int16_t(get16(body + i))) / 32768.0f);
        }
        // Chunks are padded to an even length, and the padding byte is not counted in size.
        // Unknown chunks are skipped here as well.
        pos += 8 + size + (size & 1);
    }
    if (bits == 0) throw std::runtime_error("no sound data in " + file.string());
    return sound;
}

} // namespace gen
