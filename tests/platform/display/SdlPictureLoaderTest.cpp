/*
 * Builds small 8-bit bitmap files byte by byte and checks that the loader gives back their exact
 * pixels, or an empty picture and a reason when the bytes are bad. bitmap8 and expected share one
 * formula for the colour at x, y, so a wrong row order, padding or palette shows as a wrong pixel.
 * The fixture keeps the files in a folder of its own and asks for them by Windows-style paths in
 * another case.
 */
#include "platform/sdl/SdlPictureLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using platform::Picture;
using platform::SdlPictureLoader;
using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Low half first, so the four bytes come out least significant first, as the format wants:
// 0x00FF0000 becomes 00 00 FF 00.
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// An 8-bit bitmap of w x h whose pixel x, y has palette index (x + 2 * y) % 4; the palette
// is red, green, blue, white. rle: the same pixels run-length encoded.
Bytes bitmap8(int w, int h, bool rle) {
    Bytes pixels;
    for (int y = h - 1; y >= 0; --y) { // bottom row first
        if (rle) {
            // One run of the first pixel, the rest in absolute mode (at least 3 of them).
            pixels.push_back(1);
            pixels.push_back((2 * y) % 4);
            int rest = w - 1;
            // A zero and then a count of 3 or more opens a literal stretch; a count of 0, 1 or 2
            // would be read as end of line, end of bitmap or a move. With w = 6 the count is 5.
            pixels.push_back(0);
            pixels.push_back(rest);
            for (int x = 1; x < w; ++x)
                pixels.push_back((x + 2 * y) % 4);
            // Literal stretches fill whole 16-bit words: 5 bytes take one more zero, which the
            // count leaves out.
            if (rest % 2) pixels.push_back(0);
            pixels.push_back(0);
            pixels.push_back(0); // end of line
        } else {
            for (int x = 0; x < w; ++x)
                pixels.push_back((x + 2 * y) % 4);
            // Testing the whole size works because each earlier row also ended on a multiple of 4.
            // A width of 5 gives rows of 8 bytes.
            while (pixels.size() % 4)
                pixels.push_back(0);
        }
    }
    if (rle) {
        pixels.push_back(0);
        pixels.push_back(1); // end of bitmap
    }
    // Pixels start after the file header, the info header and 256 palette entries: 14 + 40 + 1024
    // = 1078.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + pixels.size());
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 8);
    put32(b, rle ? 1 : 0);
    put32(b, pixels.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 256);
    put32(b, 0);
    const std::uint32_t palette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 256; ++i)
        put32(b, i < 4 ? palette[i] : 0); // B, G, R, 0
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// Same formula as bitmap8, but with full alpha although the palette's fourth byte is 0.
std::uint32_t expected(int x, int y) {
    const std::uint32_t argb[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    return argb[(x + 2 * y) % 4];
}

class SdlPictures : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvanta-pictures-" + std::to_string(::getpid()));
    SdlPictureLoader loader;

    void SetUp() override { std::filesystem::create_directories(dir / "Res" / "Bmp"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a load.
    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir / "Res" / "Bmp" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The way the screens name a file: a Windows path in another case.
    std::string windowsPath(const std::string& name) const { return dir.string() + "\\res\\BMP\\" + name; }

    // A failed ASSERT leaves only this helper, and the first one keeps a null picture from being
    // dereferenced.
    static void expectPixels(const Picture& p, int w, int h) {
        ASSERT_TRUE(p);
        ASSERT_EQ(p->width(), w);
        ASSERT_EQ(p->height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(p->pixel(x, y), expected(x, y)) << x << "," << y;
    }
};

TEST_F(SdlPictures, EightBitAndRleBitmapsLoad) {
    write("Plain.bmp", bitmap8(5, 3, false));
    write("Packed.BMP", bitmap8(6, 4, true));
    std::string error;
    expectPixels(loader.load(windowsPath("plain.bmp"), &error), 5, 3);
    expectPixels(loader.load(windowsPath("PACKED.bmp"), &error), 6, 4);
    EXPECT_EQ(error, "");

    Bytes bytes = bitmap8(7, 2, false);
    expectPixels(loader.decode(bytes, &error), 7, 2);
}

TEST_F(SdlPictures, BadFilesGiveTheEmptyPictureAndAReason) {
    Bytes good = bitmap8(40, 30, false);
    write("header.bmp", Bytes(good.begin(), good.begin() + 30));
    // The headers and the palette are whole here, but only 100 of the 40 * 30 = 1200 pixel bytes
    // follow.
    write("pixels.bmp", Bytes(good.begin(), good.begin() + 14 + 40 + 1024 + 100));
    std::ofstream(dir / "Res" / "Bmp" / "text.bmp") << "This is not a picture at all.\n";
    write("empty.bmp", {});

    for (std::string name : {"header.bmp", "pixels.bmp", "text.bmp", "empty.bmp"}) {
        std::string error;
        EXPECT_EQ(loader.load(windowsPath(name), &error), nullptr) << name;
        EXPECT_NE(error, "") << name;
    }
    std::string error;
    EXPECT_EQ(loader.load(windowsPath("missing.bmp"), &error), nullptr);
    EXPECT_EQ(error, "file not found");
    error.clear();
    const Bytes junk = {'B', 'M', 1, 2, 3};
    EXPECT_EQ(loader.decode(junk, &error), nullptr);
    EXPECT_NE(error, "");
    // The empty path is the empty picture, not an error.
    error.clear();
    EXPECT_EQ(loader.load("", &error), nullptr);
    EXPECT_EQ(error, "");
}

} // namespace
