#pragma once
// Encodes a short AVI: Microsoft Video 1 frames (width and height multiples of 4) and a
// 16-bit PCM sound track, through libavformat/libavcodec. Frames go in one by one; the sound
// is given whole and interleaved with the frames. It does not scale or decode anything.

#include "gen/Image.h"
#include "gen/Sound.h"

#include <filesystem>
#include <memory>

namespace gen {

class AviWriter {
public:
    AviWriter(const std::filesystem::path& file, int width, int height, int fps, const Sound& track);
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    void addFrame(const RgbImage& frame);
    // Flushes the encoders, writes the rest of the sound and the index.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace gen
