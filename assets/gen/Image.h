#pragma once
// Plain pictures in memory: a true-colour image (0xRRGGBB per pixel) and an 8-bit indexed
// image with its palette. No drawing here; see Canvas for that.

#include <array>
#include <cstdint>
#include <vector>

namespace gen {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;

    RgbImage() = default;
    RgbImage(int w, int h, std::uint32_t fill = 0) : width(w), height(h), px(std::size_t(w) * h, fill) {}
    std::uint32_t at(int x, int y) const { return px[std::size_t(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return px[std::size_t(y) * width + x]; }
    RgbImage crop(Rect r) const;
};

struct IndexedImage {
    int width = 0, height = 0;
    std::array<std::uint32_t, 256> palette{};
    int paletteSize = 0;
    std::vector<std::uint8_t> index;

    std::uint32_t colourAt(int x, int y) const { return palette[index[std::size_t(y) * width + x]]; }
    IndexedImage crop(Rect r) const;
    RgbImage toRgb() const;
};

inline int red(std::uint32_t c) {
    return int(c >> 16) & 255;
}
inline int green(std::uint32_t c) {
    return int(c >> 8) & 255;
}
inline int blue(std::uint32_t c) {
    return int(c) & 255;
}
inline std::uint32_t rgb(int r, int g, int b) {
    return (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) | std::uint32_t(b & 255);
}

} // namespace gen
