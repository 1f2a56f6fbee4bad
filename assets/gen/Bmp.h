#pragma once
// Writes 8-bit palette bitmaps (BI_RGB, bottom-up rows padded to four bytes) as the guide's
// screens load them. It writes nothing else: no RLE, no true-colour files.

#include "gen/Image.h"

#include <filesystem>
#include <vector>

namespace gen {

std::vector<std::uint8_t> encodeBmp8(const IndexedImage& picture);
void writeBmp8(const std::filesystem::path& file, const IndexedImage& picture);

} // namespace gen
