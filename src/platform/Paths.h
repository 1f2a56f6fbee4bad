#pragma once
// Windows-style paths on Linux. The screens name files as the program folder followed by
// a literal such as "\res\wav\start.wav"; resolvePath turns backslashes into '/' and finds
// each component without regard to case, as the original file system did. realPath gives
// the name to print and to key reports on, also for a file that does not exist.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Report;

// The existing file or folder the path names, or nothing.
std::optional<std::filesystem::path> resolvePath(std::string_view windowsPath);

// The path with '/' only: as far as it exists, as the file system spells it; the rest as
// written.
std::string realPath(std::string_view windowsPath);
// What a report about the file is keyed on: its real path in lower case, since names
// are found without regard to case.
std::string reportSubject(std::string_view windowsPath);

// Says in one line when the media folder res beside the program is missing, and leaves
// out every later line about a file in it; true when the folder is there.
bool checkMediaFolder(const std::string& programFolder, Report& report);

// Case-insensitive ASCII comparison, as the media interface and the file system compare names.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toLower(std::string_view s);

} // namespace platform
