#pragma once
// The screen pictures compiled into the program (written by the media generator at build
// time), by screen name. An unknown name gives an empty span.

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

std::span<const std::uint8_t> builtinPictureBytes(std::string_view name);

} // namespace ui
