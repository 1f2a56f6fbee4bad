// The clip opener on any file named as the intro: it gives a clip or the reason, never a
// crash; a clip it gives decodes frame by frame to its end and rewinds. The frames asked for
// are bounded, so a header that lies about the length cannot hold the target.

#include "FuzzFiles.h"

#include "platform/video/FfmpegClip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kMaxFrames = 64;
constexpr platform::Millis kStepMs = 40;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchCleanup cleanup;
    const auto file = fuzz::writeInput(fuzz::scratchFolder() / "finalw.AVI", data, size);
    std::string error;
    auto clip = platform::FfmpegClip::open(file, &error);
    if (!clip) return 0;
    if (clip->width() <= 0 || clip->height() <= 0) std::abort();
    (void)clip->takeSoundTrack();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kMaxFrames && i * kStepMs <= clip->duration(); ++i) {
            const platform::Picture frame = clip->frameAt(i * kStepMs);
            if (frame && (frame->width() != clip->width() || frame->height() != clip->height())) std::abort();
        }
        clip->rewind();
    }
    return 0;
}
