/*
 * Fills and copies pixel rectangles, first cutting them to the bitmap so that the row loops need
 * no bounds checks.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::fill(const Rect& r, std::uint32_t argb) {
    Rect c = r.intersected({0, 0, width_, height_});
    for (int y = c.y; y < c.bottom(); ++y)
        std::fill_n(row(y) + c.x, c.w, argb);
}

void Bitmap::blit(const Bitmap& src, int x, int y, const Rect& clip) {
    Rect c = Rect{x, y, src.width(), src.height()}.intersected(clip).intersected({0, 0, width_, height_});
    // Source offsets undo the placement: with x = -5 and c.x = 0, copying starts at source column
    // 5.
    for (int yy = c.y; yy < c.bottom(); ++yy)
        std::memcpy(row(yy) + c.x, src.row(yy - y) + (c.x - x), static_cast<std::size_t>(c.w) * 4);
}

void Bitmap::blitScaled(const Bitmap& src, const Rect& dest, const Rect& clip) {
    if (src.empty() || dest.empty()) return;
    Rect c = dest.intersected(clip).intersected({0, 0, width_, height_});
    for (int yy = c.y; yy < c.bottom(); ++yy) {
        // Offsets count from dest, not from the clip, so a partial repaint picks the same pixels.
        // Scaling 10 rows to 20, row 7 reads source row 3.
        int sy = static_cast<int>((static_cast<long long>(yy - dest.y) * src.height()) / dest.h);
        const std::uint32_t* s = src.row(sy);
        std::uint32_t* d = row(yy);
        for (int xx = c.x; xx < c.right(); ++xx)
            d[xx] = s[static_cast<long long>(xx - dest.x) * src.width() / dest.w];
    }
}

} // namespace platform
