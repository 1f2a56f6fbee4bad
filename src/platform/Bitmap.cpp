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
    for (int yy = c.y; yy < c.bottom(); ++yy)
        std::memcpy(row(yy) + c.x, src.row(yy - y) + (c.x - x), static_cast<std::size_t>(c.w) * 4);
}

void Bitmap::blitScaled(const Bitmap& src, const Rect& dest, const Rect& clip) {
    if (src.empty() || dest.empty()) return;
    if (dest.w == src.width() && dest.h == src.height()) {
        blit(src, dest.x, dest.y, clip);
        return;
    }
    Rect c = dest.intersected(clip).intersected({0, 0, width_, height_});
    if (c.empty()) return;
    // Source columns step by src.w / dest.w: a whole part and a remainder carried along, which
    // gives the same column as the division at every pixel.
    const long long sw = src.width(), dw = dest.w;
    const long long x0 = static_cast<long long>(c.x - dest.x) * sw;
    const int step = static_cast<int>(sw / dw);
    const long long stepRest = sw % dw;
    for (int yy = c.y; yy < c.bottom(); ++yy) {
        int sy = static_cast<int>((static_cast<long long>(yy - dest.y) * src.height()) / dest.h);
        const std::uint32_t* s = src.row(sy);
        std::uint32_t* d = row(yy) + c.x;
        int sx = static_cast<int>(x0 / dw);
        long long rest = x0 % dw;
        for (int n = 0; n < c.w; ++n) {
            d[n] = s[sx];
            sx += step;
            rest += stepRest;
            if (rest >= dw) {
                rest -= dw;
                ++sx;
            }
        }
    }
}

} // namespace platform
