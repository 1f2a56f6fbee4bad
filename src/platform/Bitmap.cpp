#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> indices, const Palette& palette)
    : width_(std::max(0, width)), height_(std::max(0, height)), indices_(std::move(indices)),
      palette_(palette.begin(), palette.end()) {
    indices_.resize(static_cast<std::size_t>(width_) * height_, 0);
    indices_.shrink_to_fit();
}

void Bitmap::fill(const Rect& r, std::uint32_t argb) {
    Rect c = r.intersected({0, 0, width_, height_});
    for (int y = c.y; y < c.bottom(); ++y)
        std::fill_n(row(y) + c.x, c.w, argb);
}

void Bitmap::blit(const Bitmap& src, int x, int y, const Rect& clip) {
    Rect c = Rect{x, y, src.width(), src.height()}.intersected(clip).intersected({0, 0, width_, height_});
    if (c.empty()) return;
    if (!src.indexed()) {
        for (int yy = c.y; yy < c.bottom(); ++yy)
            std::memcpy(row(yy) + c.x, src.row(yy - y) + (c.x - x), static_cast<std::size_t>(c.w) * 4);
        return;
    }
    const std::uint32_t* palette = src.palette_.data();
    for (int yy = c.y; yy < c.bottom(); ++yy) {
        const std::uint8_t* s = src.indexRow(yy - y) + (c.x - x);
        std::uint32_t* d = row(yy) + c.x;
        for (int n = 0; n < c.w; ++n)
            d[n] = palette[s[n]];
    }
}

namespace {
// One scaled row: source columns step by sw / dw, a whole part and a remainder carried
// along, which gives the same column as the division at every pixel.
template <typename Source, typename Colour>
void scaleRow(std::uint32_t* d, int count, const Source* s, long long x0, long long sw, long long dw,
              Colour colour) {
    const int step = static_cast<int>(sw / dw);
    const long long stepRest = sw % dw;
    int sx = static_cast<int>(x0 / dw);
    long long rest = x0 % dw;
    for (int n = 0; n < count; ++n) {
        d[n] = colour(s[sx]);
        sx += step;
        rest += stepRest;
        if (rest >= dw) {
            rest -= dw;
            ++sx;
        }
    }
}
} // namespace

void Bitmap::blitScaled(const Bitmap& src, const Rect& dest, const Rect& clip) {
    if (src.empty() || dest.empty()) return;
    if (dest.w == src.width() && dest.h == src.height()) {
        blit(src, dest.x, dest.y, clip);
        return;
    }
    Rect c = dest.intersected(clip).intersected({0, 0, width_, height_});
    if (c.empty()) return;
    const long long sw = src.width(), dw = dest.w;
    const long long x0 = static_cast<long long>(c.x - dest.x) * sw;
    const std::uint32_t* palette = src.palette_.data();
    for (int yy = c.y; yy < c.bottom(); ++yy) {
        int sy = static_cast<int>((static_cast<long long>(yy - dest.y) * src.height()) / dest.h);
        std::uint32_t* d = row(yy) + c.x;
        if (src.indexed())
            scaleRow(d, c.w, src.indexRow(sy), x0, sw, dw, [palette](std::uint8_t i) { return palette[i]; });
        else
            scaleRow(d, c.w, src.row(sy), x0, sw, dw, [](std::uint32_t p) { return p; });
    }
}

} // namespace platform
