#pragma once
// The video decoder on FFmpeg: any container and codec the libraries know (the intro is an
// AVI with an old codec and a PCM track). A missing, cut-short or foreign file gives no clip
// and the reason.

#include "platform/video/VideoDecoder.h"

namespace platform {

class FfmpegVideo final : public VideoDecoder {
public:
    std::unique_ptr<VideoClip> open(const std::filesystem::path& file, std::string* error) override;
};

} // namespace platform
