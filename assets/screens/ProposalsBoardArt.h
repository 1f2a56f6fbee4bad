#pragma once
// The client's notice board with its list of game proposals, the 512x384 picture of the
// choose lesson's screens and of the proposal lesson's first screen, and the place (pixels)
// of the image that carries the create button's target mark.

#include "gen/Image.h"

namespace screens {

namespace board {
inline constexpr gen::Rect kCreateTarget{249, 244, 65, 65}; // Image1 of noticeboard2, on Create
} // namespace board

gen::RgbImage renderProposalsBoard();

} // namespace screens
