#include "platform/Colour.h"

namespace platform {

namespace {
// The classic light scheme: what a newcomer's desktop of the time showed.
struct SchemeColour {
    unsigned index;
    std::uint32_t argb;
};
constexpr SchemeColour kScheme[] = {
    {5, 0xFFFFFFFF},  // window background
    {8, 0xFF000000},  // window text
    {15, 0xFFC0C0C0}, // button face
    {16, 0xFF808080}, // button shadow
    {17, 0xFF808080}, // grey text
    {18, 0xFF000000}, // button text
    {20, 0xFFFFFFFF}, // button highlight
};

std::uint32_t systemColour(unsigned index) {
    for (const SchemeColour& c : kScheme)
        if (c.index == index) return c.argb;
    return 0xFFC0C0C0;
}
} // namespace

std::uint32_t resolveColour(OleColour c) {
    if (c & 0x80000000u) return systemColour(c & 0xFFu);
    std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace platform
