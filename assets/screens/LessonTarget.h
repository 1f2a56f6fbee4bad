#pragma once
// A lesson's target picture: the piece of the lesson picture that lies under the target image,
// with the target mark centred on it, so that the opaque picture looks like a mark laid over
// the button. Quantised against the lesson picture so that the surround keeps its colours.

#include "gen/Image.h"

namespace screens {

gen::RgbImage renderTargetOver(const gen::RgbImage& picture, gen::Rect image);
gen::IndexedImage targetPicture(const gen::RgbImage& picture, const gen::IndexedImage& quantised,
                                gen::Rect image);

} // namespace screens
