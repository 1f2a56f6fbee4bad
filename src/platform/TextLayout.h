#pragma once
// Word wrap of a caption to a width in pixels, as the toolkit's labels do it: lines break
// at blanks, the whole run of blanks at a break is swallowed, a word wider than the line
// stands alone on its line (clipped), and a line feed (CR LF, CR or LF) always breaks.

#include "platform/TextRenderer.h"

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> wrapText(std::string_view text, int widthPx, const TextRenderer& font);

} // namespace platform
