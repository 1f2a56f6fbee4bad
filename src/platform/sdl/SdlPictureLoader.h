#pragma once
// Pictures from bitmap files through SDL2_image's BMP reader: any BMP a user may drop in
// (8-bit palette, RLE, true colour), and nothing else, whatever the file's content could
// also be read as. The header is checked before any pixel is decoded: a picture wider or
// taller than 4096 pixels is refused. A missing, truncated, foreign or oversized file
// gives the empty picture and the reason, never a crash.

#include "platform/PictureLoader.h"

namespace platform {

class SdlPictureLoader final : public PictureLoader {
public:
    static constexpr int kMaxSide = 4096;

    Picture load(std::string_view windowsPath, std::string* error) override;
    Picture decode(std::span<const std::uint8_t> bytes, std::string* error) override;
};

} // namespace platform
