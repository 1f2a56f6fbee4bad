#pragma once
// The news page's 512x384 picture: the client's news window (a violet frame round a dark article
// panel) in front of its main screen, with the OK button at the bottom centre, and the place
// (pixels of the picture) of the OK button's target image.

#include "gen/Image.h"

namespace screens {

namespace news {
inline constexpr gen::Rect kOkTarget{257, 334, 64, 50}; // Image1, on OK
} // namespace news

gen::RgbImage renderNewsPage();

} // namespace screens
