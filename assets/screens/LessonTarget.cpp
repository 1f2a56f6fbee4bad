/*
 * Copies the part of the lesson picture under the target image, draws the mark on it, then
 * quantises the result with the unmarked part and its indexed twin as references.
 */
#include "screens/LessonTarget.h"

#include "gen/Canvas.h"
#include "gen/Quantiser.h"
#include "paint/TargetMark.h"

#include <algorithm>

namespace screens {

gen::RgbImage renderTargetOver(const gen::RgbImage& picture, gen::Rect image) {
    gen::Canvas canvas(picture.crop(image));
    // A 64 by 64 image gives r = 32 / 1.2, about 26.7.
    const double r = std::min(image.w, image.h) / 2.0 / 1.2;
    paint::drawTargetMark(canvas.cr(), image.w / 2.0, image.h / 2.0, r);
    return canvas.image();
}

gen::IndexedImage targetPicture(const gen::RgbImage& picture, const gen::IndexedImage& quantised,
                                gen::Rect image) {
    return gen::quantiseOver(renderTargetOver(picture, image), picture.crop(image), quantised.crop(image));
}

} // namespace screens
