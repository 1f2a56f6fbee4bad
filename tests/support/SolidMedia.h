#pragma once
// Media files made up by a test: solid-colour pictures whose pixels on the display say
// which file they came from, and silent wave files of a given length.

#include "platform/Clock.h"

#include <cstdint>
#include <string>

namespace testing_support {

// A 24-bit BMP of w x h pixels, every one 0x00RRGGBB.
inline std::string solidBmp(int w, int h, std::uint32_t rgb) {
    const int row = (w * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * h);
    std::string b(size, '\0');
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t p = 54 + static_cast<std::size_t>(y * row + x * 3);
            b[p] = static_cast<char>(rgb & 0xFF);
            b[p + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            b[p + 2] = static_cast<char>((rgb >> 16) & 0xFF);
        }
    return b;
}

// A silent 8 kHz mono wave file of the given length.
inline std::string silentWav(platform::Millis ms) {
    const std::uint32_t data = static_cast<std::uint32_t>(ms * 8) * 2;
    std::string b(44 + data, '\0');
    auto put = [&b](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b.replace(0, 4, "RIFF");
    put(4, 36 + data, 4);
    b.replace(8, 8, "WAVEfmt ");
    put(16, 16, 4);
    put(20, 1, 2);
    put(22, 1, 2);
    put(24, 8000, 4);
    put(28, 16000, 4);
    put(32, 2, 2);
    put(34, 16, 2);
    b.replace(36, 4, "data");
    put(40, data, 4);
    return b;
}

} // namespace testing_support
