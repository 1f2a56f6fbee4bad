#pragma once
// Pictures from bitmap files through SDL2_image: any BMP a user may drop in (8-bit
// palette, RLE, true colour) and the other formats the library knows. A missing,
// truncated or foreign file gives the empty picture and the reason, never a crash.

#include "platform/PictureLoader.h"

namespace platform {

class SdlPictureLoader final : public PictureLoader {
public:
    Picture load(std::string_view windowsPath, std::string* error) override;
    Picture decode(std::span<const std::uint8_t> bytes, std::string* error) override;
};

} // namespace platform
