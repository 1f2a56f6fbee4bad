#include "platform/audio/WaveFile.h"

#include "platform/Report.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace platform {

namespace {
std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before the shift, as shifting it as an int could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<WaveInfo> fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}
} // namespace

std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(error, "cannot open the file");
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    if (ec) return fail(error, "cannot read the file size");

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()))
        return fail(error, "not a wave file (too short)");
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        return fail(error, "not a RIFF/WAVE file");

    WaveInfo info;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= size) {
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::uint64_t chunk = le32(head.data() + 4);
        const std::uint64_t body = pos + 8;
        if (id == "fmt ") {
            std::array<unsigned char, 16> f{};
            // A format chunk longer than 16 bytes is accepted and its extra bytes are skipped.
            if (chunk < 16 || body + 16 > size || !in.read(reinterpret_cast<char*>(f.data()), f.size()))
                return fail(error, "the wave format header is cut short");
            info.formatTag = le16(f.data());
            info.channels = le16(f.data() + 2);
            info.rate = static_cast<int>(le32(f.data() + 4));
            info.byteRate = le32(f.data() + 8);
            info.blockAlign = le16(f.data() + 12);
            info.bitsPerSample = le16(f.data() + 14);
            if (info.channels == 0 || info.rate == 0 || info.byteRate == 0 || info.blockAlign == 0)
                return fail(error, "the wave format header is invalid");
            haveFormat = true;
        } else if (id == "data") {
            // The block size from the format is needed to round the data.
            if (!haveFormat) return fail(error, "the wave data comes before its format");
            info.dataOffset = body;
            info.declaredBytes = chunk;
            // With 1000 bytes declared, 603 present and blocks of 4, dataBytes becomes 600.
            std::uint64_t present = std::min<std::uint64_t>(chunk, size - body);
            info.dataBytes = present - present % static_cast<std::uint64_t>(info.blockAlign);
            return info;
        }
        // Chunks start at even offsets: one of 5 bytes with its body at 20 is followed by one at
        // 26. The sum is 64-bit, so a huge size ends the loop instead of wrapping round.
        pos = body + chunk + (chunk & 1);
    }
    return fail(error,
                haveFormat ? "the wave file holds no sound data" : "the wave file has no format header");
}

void reportIfCutShort(Report* report, const std::filesystem::path& file, const WaveInfo& info) {
    if (!info.cutShort() || info.byteRate == 0) return;
    const auto declared = static_cast<Millis>(info.declaredBytes * 1000 / info.byteRate);
    const std::string path = file.string();
    reportOnce(report, path,
               path + " is cut short: its header gives " + std::to_string(declared) +
                   " ms of sound, it holds " + std::to_string(info.length()) + " ms; playing what is there");
}

} // namespace platform
