#pragma once
// The welcome lesson's 512x384 picture: the client's welcome window with the code of conduct in
// front of its main screen, and the place (pixels of the picture) of the accept button's target
// image.

#include "gen/Image.h"

namespace screens {

namespace welcome {
inline constexpr gen::Rect kAcceptTarget{171, 299, 65, 65}; // Image1, on Accept
} // namespace welcome

gen::RgbImage renderWelcomeWindow();

} // namespace screens
