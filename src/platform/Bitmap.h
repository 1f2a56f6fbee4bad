#pragma once
// A picture in memory: 32-bit 0xAARRGGBB pixels, row by row. Screens hold pictures as
// shared, immutable Picture handles; the empty picture is a null handle.

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0xFF000000);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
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
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

using Picture = std::shared_ptr<const Bitmap>;

} // namespace platform
