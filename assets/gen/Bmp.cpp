/*
 * Builds an 8-bit bitmap in memory, headers, palette and pixel rows in file order, and hands the
 * bytes to writeFile. The sizes are worked out first, because the header states them ahead of the
 * data.
 */
#include "gen/Bmp.h"

#include "gen/Files.h"
#include "gen/LittleEndian.h"

namespace gen {

std::vector<std::uint8_t> encodeBmp8(const IndexedImage& picture) {
    // Rounds up to a multiple of four: a width of 5 gives 8, a width of 8 stays 8.
    const std::uint32_t rowBytes = (std::uint32_t(picture.width) + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(picture.height);
    // File header, info header and a full palette of 256 four-byte entries: the pixels start at
    // 1078.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    putTag(out, "BM");
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, std::uint32_t(picture.width));
    put32(out, std::uint32_t(picture.height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        // Entries past paletteSize are written as black, since the header promises 256.
        std::uint32_t c = i < picture.paletteSize ? picture.palette[i] : 0;
        out.push_back(std::uint8_t(blue(c)));
        out.push_back(std::uint8_t(green(c)));
        out.push_back(std::uint8_t(red(c)));
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::uint8_t* row = picture.index.data() + std::size_t(y) * picture.width;
        out.insert(out.end(), row, row + picture.width);
        for (std::uint32_t p = std::uint32_t(picture.width); p < rowBytes; ++p)
            out.push_back(0);
    }
    return out;
}

void writeBmp8(const std::filesystem::path& file, const IndexedImage& picture) {
    writeFile(file, encodeBmp8(picture));
}

} // namespace gen
