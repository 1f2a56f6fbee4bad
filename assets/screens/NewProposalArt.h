#pragma once
// The client's new-proposal form in front of its notice board, the 512x384 picture that
// the proposal lesson's second screen loads, and the place (pixels) of the image that
// carries the OK button's target mark.

#include "gen/Image.h"

namespace screens {

namespace proposal {
inline constexpr gen::Rect kOkTarget{208, 306, 64, 64}; // Image2 of newprop, on OK
} // namespace proposal

gen::RgbImage renderNewProposalForm();

} // namespace screens
