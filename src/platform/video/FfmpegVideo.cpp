#include "platform/video/FfmpegVideo.h"

#include "platform/video/FfmpegClip.h"

extern "C" {
#include <libavutil/log.h>
}

namespace platform {

std::unique_ptr<VideoClip> FfmpegVideo::open(const std::filesystem::path& file, std::string* error) {
    // Our own one line says what went wrong; the libraries' notes would only add noise.
    av_log_set_level(AV_LOG_FATAL);
    return FfmpegClip::open(file, error, report_);
}

} // namespace platform
