#include "platform/Bitmap.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Nearest neighbour by division, pixel by pixel: what the blit must equal.
Bitmap byDivision(const Bitmap& src, const Rect& dest, const Rect& clip, Point size) {
    Bitmap out(size.x, size.y, 0xFF000000);
    Rect c = dest.intersected(clip).intersected({0, 0, size.x, size.y});
    for (int y = c.y; y < c.bottom(); ++y)
        for (int x = c.x; x < c.right(); ++x)
            out.setPixel(
                x, y,
                src.pixel(static_cast<int>(static_cast<long long>(x - dest.x) * src.width() / dest.w),
                          static_cast<int>(static_cast<long long>(y - dest.y) * src.height() / dest.h)));
    return out;
}

// The same kind of 37 x 23 picture held as 32-bit pixels and as palette indices.
Bitmap direct() {
    Bitmap src(37, 23);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x));
    return src;
}
Bitmap indexed() {
    Bitmap::Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010307u);
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            indices.push_back(static_cast<std::uint8_t>(x + 11 * y));
    return Bitmap(37, 23, std::move(indices), palette);
}

TEST(BitmapScale, EqualsTheDivisionAtEveryPixelForAnySizeAndClip) {
    const Point size{120, 90};
    struct Case {
        Rect dest, clip;
    };
    const Case cases[] = {
        {{5, 7, 37, 23}, {0, 0, 120, 90}},    // 1:1
        {{-10, -4, 37, 23}, {0, 0, 120, 90}}, // 1:1 off the edge
        {{3, 2, 100, 80}, {0, 0, 120, 90}},   // up
        {{3, 2, 100, 80}, {17, 9, 31, 40}},   // up, clipped inside
        {{-20, 5, 111, 61}, {0, 0, 120, 90}}, // up, off the left
        {{1, 1, 11, 7}, {0, 0, 120, 90}},     // down
        {{50, 40, 13, 29}, {52, 41, 5, 5}},   // down across, up along, clipped
        {{2, 2, 1, 1}, {0, 0, 120, 90}},      // to one pixel
    };
    for (const Bitmap& src : {direct(), indexed()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (src.indexed() ? "indexed " : "32-bit ") << c.dest.x << ","
                                              << c.dest.y << " " << c.dest.w << "x" << c.dest.h);
            Bitmap out(size.x, size.y, 0xFF000000);
            out.blitScaled(src, c.dest, c.clip);
            const Bitmap want = byDivision(src, c.dest, c.clip, size);
            EXPECT_EQ(std::vector<std::uint32_t>(out.data(), out.data() + size.x * size.y),
                      std::vector<std::uint32_t>(want.data(), want.data() + size.x * size.y));
        }
    }
}

TEST(BitmapScale, AnIndexedPictureDrawsItsPaletteColours) {
    const Bitmap src = indexed();
    ASSERT_TRUE(src.indexed());
    EXPECT_EQ(src.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(src.pixel(2, 1), 0xFF000000u | 13u * 0x010307u);
    Bitmap out(40, 30, 0xFF123456);
    out.blit(src, 2, 3, {0, 0, 40, 30});
    EXPECT_EQ(out.pixel(1, 3), 0xFF123456u);
    EXPECT_EQ(out.pixel(4, 4), src.pixel(2, 1));
    EXPECT_EQ(out.pixel(38, 25), src.pixel(36, 22));
    EXPECT_EQ(out.pixel(39, 26), 0xFF123456u);
}

} // namespace
