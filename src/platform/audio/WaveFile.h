#pragma once
// Reads the header of a RIFF/WAVE file: its sample format and how many bytes of sound data
// the file really holds (a data chunk cut short counts only the bytes present). It refuses
// anything that is not a wave file or whose header is cut short. It decodes no samples.

#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct WaveInfo {
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::uint32_t byteRate = 0;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataBytes = 0; // present in the file
    std::uint64_t declaredBytes = 0;

    // The data chunk claims more bytes than the file holds.
    bool cutShort() const { return declaredBytes > dataBytes + (blockAlign > 0 ? blockAlign - 1 : 0); }
    Millis length() const { return byteRate ? static_cast<Millis>(dataBytes * 1000 / byteRate) : 0; }
};

std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file, std::string* error);

class Report;
// One line, once per path, when the file's data is shorter than its header says.
void reportIfCutShort(Report* report, const std::filesystem::path& file, const WaveInfo& info);

} // namespace platform
