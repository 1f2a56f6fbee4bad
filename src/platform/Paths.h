#pragma once
// Windows-style paths on Linux. The screens name files as the program folder followed by
// a literal such as "\res\wav\start.wav"; resolvePath turns backslashes into '/' and finds
// each component without regard to case, as the original file system did.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The existing file or folder the path names, or nothing.
std::optional<std::filesystem::path> resolvePath(std::string_view windowsPath);

// Case-insensitive ASCII comparison, as the media interface and the file system compare names.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toLower(std::string_view s);

} // namespace platform
