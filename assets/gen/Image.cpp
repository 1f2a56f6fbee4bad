/*
 * Cuts rectangles out of pictures and expands indexed pictures to true colour, always into a new
 * image. The rectangles are not clipped, so they must lie inside the picture.
 */
#include "gen/Image.h"

namespace gen {

RgbImage RgbImage::crop(Rect r) const {
    RgbImage out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            out.at(x, y) = at(r.x + x, r.y + y);
    return out;
}

IndexedImage IndexedImage::crop(Rect r) const {
    IndexedImage out;
    out.width = r.w;
    out.height = r.h;
    // The whole palette is kept, used or not, so that the copied indexes keep their meaning.
    out.palette = palette;
    out.paletteSize = paletteSize;
    out.index.resize(std::size_t(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            out.index[std::size_t(y) * r.w + x] = index[std::size_t(r.y + y) * width + r.x + x];
    return out;
}

RgbImage IndexedImage::toRgb() const {
    RgbImage out(width, height);
    for (std::size_t i = 0; i < index.size(); ++i)
        out.px[i] = palette[index[i]];
    return out;
}

} // namespace gen
