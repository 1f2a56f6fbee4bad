#pragma once
// The set-up lesson's two 512x384 pictures: the client program's set-up dialog in front of
// its main screen, once on the modem page and once on the game page, and the places (pixels
// of the picture) of the images that carry the lesson's target marks.

#include "gen/Image.h"

namespace screens {

namespace setup {
inline constexpr gen::Rect kGameTarget{70, 160, 65, 65}; // Image2 of the modem page, on the game set-up icon
inline constexpr gen::Rect kAddTarget{153, 96, 65, 65};  // Image2 of the game page, on Add
inline constexpr gen::Rect kOkTarget{69, 273, 65, 65};   // Image1 of the game page, on OK
} // namespace setup

enum class SetupPage { Modem, Game };

gen::RgbImage renderSetupDialog(SetupPage page);

} // namespace screens
