#pragma once
// Small test clips: one made with ffmpeg, and the same clip with a header field changed so
// that it lies (its length, its frame rate, its sound track's rate or channels). Used by the
// clip tests and to make the clip opener's fuzz corpus at build time.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// A 1-second 160x120 msvideo1 clip at 10 frames a second, with a PCM sound track unless
// silent. False when ffmpeg cannot make it.
inline bool makeClip(const std::filesystem::path& p, bool withSound = true) {
    std::string cmd = "ffmpeg -y -loglevel error -f lavfi -i testsrc=size=160x120:rate=10 ";
    if (withSound) cmd += "-f lavfi -i sine=frequency=440:sample_rate=22050 ";
    cmd += "-t 1 -c:v msvideo1 ";
    cmd += withSound ? "-c:a pcm_s16le " : "-an ";
    cmd += "\"" + p.string() + "\" </dev/null";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(p);
}

// The offset of the data of the n-th chunk with this id (0-based), or npos.
inline std::size_t chunkData(const std::string& avi, const char* id, int n = 0) {
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = avi.find(id, i ? at + 4 : 0);
        if (at == std::string::npos) return at;
    }
    return at + 8;
}

inline void putLe32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void putLe16(std::string& s, std::size_t at, std::uint16_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
}

// The test clip (10 frames, a 22050 Hz track) with the length fields of its main header and
// both stream headers saying 30 minutes.
inline std::string withLyingLength(std::string avi) {
    putLe32(avi, chunkData(avi, "avih") + 16, 18000);
    putLe32(avi, chunkData(avi, "strh", 0) + 32, 18000);
    putLe32(avi, chunkData(avi, "strh", 1) + 32, 22050u * 1800);
    return avi;
}

// The sound stream's format (the second strf) with another rate or channel count.
inline std::string withSoundRate(std::string avi, std::uint32_t rate) {
    putLe32(avi, chunkData(avi, "strf", 1) + 4, rate);
    return avi;
}

// The video stream's rate (scale and rate of its stream header) at one frame in 10^6 s.
inline std::string withSlowFrames(std::string avi) {
    putLe32(avi, chunkData(avi, "strh", 0) + 20, 1000000);
    putLe32(avi, chunkData(avi, "strh", 0) + 24, 1);
    return avi;
}

inline std::string withSoundChannels(std::string avi, std::uint16_t channels) {
    putLe16(avi, chunkData(avi, "strf", 1) + 2, channels);
    return avi;
}

} // namespace testing_support
