#pragma once
// The intro clip: the Orvanta logo disc flies in over a starfield, lands with a flash and a
// chime, then the name and the slogan appear; 7 s at 320x240 in Microsoft Video 1 with a
// PCM sound track.

#include <filesystem>

namespace video {

inline constexpr const char* kSlogan = "Where the world comes to play";

void writeIntro(const std::filesystem::path& file);

} // namespace video
