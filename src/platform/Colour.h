#pragma once
// Colours as the screens store them: 0x00BBGGRR for a fixed colour, 0x800000nn for the
// system colour number nn of the user's scheme. resolveColour turns either into 0xAARRGGBB.

#include <cstdint>

namespace platform {

using OleColour = std::uint32_t;

namespace colours {
constexpr OleColour Black = 0x00000000;
constexpr OleColour White = 0x00FFFFFF;
constexpr OleColour Yellow = 0x0000FFFF;
constexpr OleColour ButtonFace = 0x8000000F;
constexpr OleColour WindowBackground = 0x80000005;
constexpr OleColour WindowText = 0x80000008;
constexpr OleColour ButtonText = 0x80000012;
} // namespace colours

// 0xAARRGGBB, opaque.
std::uint32_t resolveColour(OleColour c);

} // namespace platform
