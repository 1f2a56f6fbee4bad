#pragma once
// Video files for the media interface's video device: the clip's size and length, its
// sound track decoded whole (for the mixer, which then serves as the clock), and frames
// decoded in order on demand.

#include "platform/Bitmap.h"
#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SoundTrack {
    std::vector<std::int16_t> samples; // interleaved
    int rate = 0;
    int channels = 0;
};

class VideoClip {
public:
    virtual ~VideoClip() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Millis duration() const = 0;
    // The sound track, taken out once (empty when the clip has none).
    virtual std::optional<SoundTrack> takeSoundTrack() = 0;
    // Starts decoding again from the first frame.
    virtual void rewind() = 0;
    // The frame to show at time t (the last one whose time is at or before t); the same
    // Picture again while it stays current; null before the first frame.
    virtual Picture frameAt(Millis t) = 0;
    // When the frame after the one frameAt gave last is due; nothing after the last frame.
    virtual std::optional<Millis> nextFrameAt() const = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual std::unique_ptr<VideoClip> open(const std::filesystem::path& file, std::string* error) = 0;
};

} // namespace platform
