#pragma once
// One open AVI file on FFmpeg (read as AVI whatever its content, from the file system only):
// the first video stream decoded forward frame by frame into 0xAARRGGBB pictures, and the
// first sound stream decoded whole at open, resampled to 44100 Hz stereo signed 16-bit. The
// clip's length is what its data holds, not what its header claims; a file cut short, a
// header that disagrees with the data and a sound track it refuses each give one line. A few
// frame buffers are reused, so a clip holds a bounded amount of memory. Rewinding opens the
// stream again from its start.

#include "platform/video/VideoDecoder.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace platform {

class Report;

class FfmpegClip final : public VideoClip {
public:
    static std::unique_ptr<FfmpegClip> open(const std::filesystem::path& file, std::string* error,
                                            Report* report = nullptr);

    int width() const override { return width_; }
    int height() const override { return height_; }
    Millis duration() const override { return duration_; }
    std::optional<SoundTrack> takeSoundTrack() override;
    void rewind() override;
    Picture frameAt(Millis t) override;
    std::optional<Millis> nextFrameAt() const override {
        return haveNext_ ? std::optional<Millis>(nextAt_) : std::nullopt;
    }

    struct FormatClose {
        void operator()(AVFormatContext* f) const;
    };
    struct CodecFree {
        void operator()(AVCodecContext* c) const;
    };
    struct FrameFree {
        void operator()(AVFrame* f) const;
    };
    struct PacketFree {
        void operator()(AVPacket* p) const;
    };
    struct SwsFree {
        void operator()(SwsContext* s) const;
    };

private:
    bool start(std::string* error);
    bool decodeNext();
    Picture convert(const AVFrame& f);
    std::shared_ptr<Bitmap> freeBuffer();

    std::filesystem::path file_;
    std::unique_ptr<AVFormatContext, FormatClose> format_;
    std::unique_ptr<AVCodecContext, CodecFree> codec_;
    std::unique_ptr<AVFrame, FrameFree> frame_;
    std::unique_ptr<AVPacket, PacketFree> packet_;
    std::unique_ptr<SwsContext, SwsFree> sws_;
    int stream_ = -1;
    double msPerTick_ = 0;
    long long startPts_ = 0;
    Millis frameMs_ = 100;
    bool slowRate_ = false;
    bool draining_ = false;

    int width_ = 0;
    int height_ = 0;
    Millis duration_ = 0;
    std::optional<SoundTrack> track_;

    Picture current_;
    Millis currentAt_ = 0;
    Picture next_;
    Millis nextAt_ = 0;
    bool haveNext_ = false;
    // Frames are decoded into these; one is written again once nothing else holds it.
    std::vector<std::shared_ptr<Bitmap>> buffers_;
};

} // namespace platform
