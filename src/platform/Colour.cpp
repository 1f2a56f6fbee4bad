#include "platform/Colour.h"

namespace platform {

namespace {
// The classic light scheme: what a newcomer's desktop of the time showed.
std::uint32_t systemColour(unsigned index) {
    switch (index) {
    case 5: return 0xFFFFFFFF;  // window background
    case 8: return 0xFF000000;  // window text
    case 15: return 0xFFC0C0C0; // button face
    case 16: return 0xFF808080; // button shadow
    case 17: return 0xFF808080; // grey text
    case 18: return 0xFF000000; // button text
    case 20: return 0xFFFFFFFF; // button highlight
    default: return 0xFFC0C0C0;
    }
}
} // namespace

std::uint32_t resolveColour(OleColour c) {
    if (c & 0x80000000u) return systemColour(c & 0xFFu);
    std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace platform
