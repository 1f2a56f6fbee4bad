/*
 * Advances a 1-based frame counter by one and shows that frame, wrapping from the last to the
 * first.
 */
#include "shell/PictureSeries.h"

namespace shell {

void AnimateSeries(std::span<const platform::Picture> frames, std::int16_t& FrameIndex,
                   platform::Image& image) {
    const int count = static_cast<int>(frames.size()) - 1;
    // With four holders count is 3, so the index runs 1, 2, 3, 1; frames needs at least two
    // entries, as a count of 0 cannot divide.
    FrameIndex = static_cast<std::int16_t>(FrameIndex % count + 1);
    image.setPicture(frames[static_cast<std::size_t>(FrameIndex)]);
}

} // namespace shell
