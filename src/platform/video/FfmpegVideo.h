#pragma once
// The video decoder on FFmpeg: AVI clips (the intro is one with an old codec and a PCM
// track). A missing, foreign or unreadable file gives no clip and the reason; what is wrong
// with a clip that still plays (cut short, a header that lies, a sound track it cannot play)
// goes to the report as one line for the file.

#include "platform/video/VideoDecoder.h"

namespace platform {

class Report;

class FfmpegVideo final : public VideoDecoder {
public:
    explicit FfmpegVideo(Report* report = nullptr) : report_(report) {}
    std::unique_ptr<VideoClip> open(const std::filesystem::path& file, std::string* error) override;

private:
    Report* report_;
};

} // namespace platform
