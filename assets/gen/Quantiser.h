#pragma once
// Reduces a true-colour picture to an 8-bit palette picture: median cut over the picture's
// colours, refined by a few rounds of k-means, then nearest-colour mapping with optional light
// error diffusion. quantiseOver() keeps a base picture's pixels exactly where a frame did not
// change them, so that animation frames blend with the picture they are shown over.

#include "gen/Image.h"

namespace gen {

struct QuantiseOptions {
    int colours = 256;
    float dither = 0.0f; // 0 = none, 1 = full Floyd-Steinberg
};

IndexedImage quantise(const RgbImage& picture, const QuantiseOptions& options = {});

// The frame gets the base's palette plus up to (colours - base.paletteSize) colours of its own
// for the pixels it changed; pixels equal to baseRgb keep the base's index. A cap under 256
// leaves room for what is later drawn over the frame.
IndexedImage quantiseOver(const RgbImage& frame, const RgbImage& baseRgb, const IndexedImage& base,
                          int colours = 256);

} // namespace gen
