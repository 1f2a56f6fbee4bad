#pragma once
// A picture in memory, row by row: 32-bit 0xAARRGGBB pixels, or, for a picture from a
// 256-colour file, one byte per pixel into a palette of 0xAARRGGBB colours, a quarter of the
// memory. Both kinds are drawn from alike; only a 32-bit bitmap is drawn into, and row() and
// data() reach the pixels of a 32-bit one only. Screens hold pictures as shared, immutable
// Picture handles; the empty picture is a null handle.

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Bitmap {
public:
    using Palette = std::array<std::uint32_t, 256>;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0xFF000000);
    // An indexed picture; indices holds width * height bytes (fewer are padded with 0).
    Bitmap(int width, int height, std::vector<std::uint8_t> indices, const Palette& palette);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool indexed() const { return !palette_.empty(); }

    std::uint32_t pixel(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        return palette_.empty() ? pixels_[i] : palette_[indices_[i]];
    }
    void setPixel(int x, int y, std::uint32_t argb) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
    }
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }

    void fill(const Rect& r, std::uint32_t argb);
    // Copies src (whole) to (x, y), clipped to clip and to this bitmap.
    void blit(const Bitmap& src, int x, int y, const Rect& clip);
    // Copies src scaled to dest, clipped to clip (nearest neighbour).
    void blitScaled(const Bitmap& src, const Rect& dest, const Rect& clip);

private:
    const std::uint8_t* indexRow(int y) const {
        return indices_.data() + static_cast<std::size_t>(y) * width_;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> palette_; // 256 colours when indexed, else empty
};

using Picture = std::shared_ptr<const Bitmap>;

} // namespace platform
