#pragma once
// Loads bitmaps into pictures. The empty path gives the empty picture (a null Picture);
// a file that is missing or unreadable gives the empty picture too, with the reason, so
// that a screen can say so on standard error and go on.

#include "platform/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // windowsPath as the screens build it (program folder + "\res\..."); resolved without regard to case.
    virtual Picture load(std::string_view windowsPath, std::string* error) = 0;
    // A bitmap file held in memory (the built-in screen pictures).
    virtual Picture decode(std::span<const std::uint8_t> bytes, std::string* error) = 0;
};

} // namespace platform
