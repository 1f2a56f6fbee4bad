#pragma once
// Little-endian integers and letter tags in byte buffers, as the BMP and WAV headers hold
// them. Only the two widths those headers use; no bounds checks: callers read within what
// they checked.

#include <cstdint>
#include <string_view>
#include <vector>

namespace gen {

inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The tag's letters as they are, without a terminator ("BM", "RIFF").
inline void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

inline unsigned get16(const std::uint8_t* p) {
    return p[0] | p[1] << 8;
}

inline std::uint32_t get32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

} // namespace gen
