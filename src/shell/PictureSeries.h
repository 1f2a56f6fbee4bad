#pragma once
// A picture series: holders 1..N filled by a screen's load and shown in turn in one image,
// one frame a tick of its timer. The frame counter is never reset, so a series that is
// stopped and started again goes on with the frame after the one it showed last. Loads
// nothing itself.

#include "platform/Bitmap.h"
#include "platform/Controls.h"

#include <cstdint>
#include <span>
#include <vector>

namespace shell {

struct PictureSeries {
    explicit PictureSeries(int count) : frames(static_cast<std::size_t>(count) + 1) {}
    std::vector<platform::Picture> frames; // holders 1..N; [0] unused
    std::int16_t FrameIndex = 0;
};

// One tick: FrameIndex becomes (FrameIndex mod N) + 1 and that holder goes into the image
// (an empty holder clears it). frames[0] is unused, so N is frames.size() - 1.
void AnimateSeries(std::span<const platform::Picture> frames, std::int16_t& FrameIndex,
                   platform::Image& image);

inline void AnimateSeries(PictureSeries& series, platform::Image& image) {
    AnimateSeries(series.frames, series.FrameIndex, image);
}

} // namespace shell
