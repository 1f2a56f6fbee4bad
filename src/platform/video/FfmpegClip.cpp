#include "platform/video/FfmpegClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {

void FfmpegClip::FormatClose::operator()(AVFormatContext* f) const {
    avformat_close_input(&f);
}
void FfmpegClip::CodecFree::operator()(AVCodecContext* c) const {
    avcodec_free_context(&c);
}
void FfmpegClip::FrameFree::operator()(AVFrame* f) const {
    av_frame_free(&f);
}
void FfmpegClip::PacketFree::operator()(AVPacket* p) const {
    av_packet_free(&p);
}
void FfmpegClip::SwsFree::operator()(SwsContext* s) const {
    sws_freeContext(s);
}

namespace {

using FormatPtr = std::unique_ptr<AVFormatContext, FfmpegClip::FormatClose>;
using CodecPtr = std::unique_ptr<AVCodecContext, FfmpegClip::CodecFree>;
using FramePtr = std::unique_ptr<AVFrame, FfmpegClip::FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, FfmpegClip::PacketFree>;

struct SwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;

constexpr int kTrackRate = 44100;
// Sound tracks outside these bounds are refused: a rate field gone wrong would otherwise
// make the resampler build tables of gigabytes.
constexpr int kMinSoundRate = 1000;
constexpr int kMaxSoundRate = 192000;
constexpr int kMaxSoundChannels = 8;
// At most this much sound is kept (5 minutes: 53 MB); the rest of a longer track is dropped.
constexpr std::size_t kMaxTrackFrames = std::size_t{kTrackRate} * 60 * 5;
// Frames larger than this are refused (three buffers of the largest take 192 MB).
constexpr int kMaxFrameSide = 4096;
// A frame stands at most this long; a slower frame rate is taken for a damaged header.
constexpr Millis kMaxFrameMs = 10000;
constexpr Millis kSlowRateFrameMs = 100;
// A header whose length is off from the data by more than this is said to disagree.
constexpr Millis kLengthSlackMs = 500;

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string seconds(Millis ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", static_cast<double>(ms) / 1000.0);
    return buf;
}

// The file read as AVI, whatever its content says it is, and through the file protocol
// only: a playlist or a stream description named like a clip opens nothing else.
FormatPtr openFormat(const std::filesystem::path& file, bool probeStreams, std::string* error) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const std::string url = "file:" + file.string();
    int r = avformat_open_input(&raw, url.c_str(), av_find_input_format("avi"), &options);
    av_dict_free(&options);
    if (r < 0) {
        fail(error, "not an AVI clip we can read (" + avError(r) + ")");
        return nullptr;
    }
    FormatPtr f(raw);
    // Sizes are checked before probing, which decodes a frame or two at the header's size.
    for (unsigned i = 0; i < f->nb_streams; ++i) {
        const AVCodecParameters& par = *f->streams[i]->codecpar;
        if (par.codec_type == AVMEDIA_TYPE_VIDEO &&
            (par.width > kMaxFrameSide || par.height > kMaxFrameSide)) {
            fail(error, "its frames of " + std::to_string(par.width) + " x " + std::to_string(par.height) +
                            " are larger than a clip may be");
            return nullptr;
        }
    }
    if (probeStreams && (r = avformat_find_stream_info(f.get(), nullptr)) < 0) {
        fail(error, "cannot read the video's streams (" + avError(r) + ")");
        return nullptr;
    }
    return f;
}

CodecPtr openCodec(const AVStream& s, std::string* error) {
    const AVCodec* codec = avcodec_find_decoder(s.codecpar->codec_id);
    if (!codec) {
        fail(error, std::string("no decoder for ") + avcodec_get_name(s.codecpar->codec_id));
        return nullptr;
    }
    CodecPtr c(avcodec_alloc_context3(codec));
    if (!c || avcodec_parameters_to_context(c.get(), s.codecpar) < 0) {
        fail(error, "cannot set up the decoder");
        return nullptr;
    }
    if (int r = avcodec_open2(c.get(), codec, nullptr); r < 0) {
        fail(error, "cannot open the decoder (" + avError(r) + ")");
        return nullptr;
    }
    return c;
}

bool soundShapeOk(int rate, int channels) {
    return rate >= kMinSoundRate && rate <= kMaxSoundRate && channels >= 1 && channels <= kMaxSoundChannels;
}

// True when the file is shorter than its RIFF header says.
bool cutShort(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0)
        return false;
    const std::uintmax_t declared = 8u + (std::uintmax_t{head[4]} | std::uintmax_t{head[5]} << 8 |
                                          std::uintmax_t{head[6]} << 16 | std::uintmax_t{head[7]} << 24);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    return !ec && size < declared;
}

// 15-bit pixels (the intro's codec gives these) widened to 0xFFRRGGBB, the low bits filled from
// the high ones so that white stays white. In blocks of 16 so the compiler keeps it in vectors,
// the wider ones where the processor has them.
[[gnu::target_clones("avx2", "default")]] void rgb555Row(const std::uint16_t* s, std::uint32_t* d, int n) {
    auto one = [](std::uint32_t v) {
        const std::uint32_t r = v >> 10 & 31, g = v >> 5 & 31, b = v & 31;
        return 0xFF000000u | (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2);
    };
    int x = 0;
    for (; x + 16 <= n; x += 16)
        for (int i = 0; i < 16; ++i)
            d[x + i] = one(s[x + i]);
    for (; x < n; ++x)
        d[x] = one(s[x]);
}

// The first sound stream, decoded whole into 44100 Hz stereo signed 16-bit as it comes.
class TrackDecoder {
public:
    // Empty with a reason in refused when the stream is not one to play.
    bool open(const AVStream& s, Millis headerMs, std::uintmax_t fileBytes, std::string& refused) {
        const AVCodecParameters& par = *s.codecpar;
        if (!soundShapeOk(par.sample_rate, par.ch_layout.nb_channels)) {
            refused = std::to_string(par.sample_rate) + " Hz, " + std::to_string(par.ch_layout.nb_channels) +
                      " channels";
            return false;
        }
        codec_ = openCodec(s, nullptr);
        frame_.reset(av_frame_alloc());
        if (!codec_ || !frame_) return false;
        track_.samples.reserve(guessSamples(s, headerMs, fileBytes));
        return true;
    }
    bool active() const { return codec_ != nullptr; }
    bool full() const { return track_.samples.size() / 2 >= kMaxTrackFrames; }

    void send(const AVPacket* packet) {
        if (!codec_ || full()) return;
        if (avcodec_send_packet(codec_.get(), packet) < 0) return;
        while (avcodec_receive_frame(codec_.get(), frame_.get()) == 0) {
            convert(*frame_);
            av_frame_unref(frame_.get());
        }
    }

    std::optional<SoundTrack> finish() {
        if (!codec_) return std::nullopt;
        send(nullptr);
        if (swr_ && !full()) append(nullptr, 0);
        if (track_.samples.empty()) return std::nullopt;
        track_.rate = kTrackRate;
        track_.channels = 2;
        return std::move(track_);
    }

private:
    // The track's size as the header gives it, so that it is not copied as it grows; never
    // more than the file could hold as plain samples, nor than the cap.
    static std::size_t guessSamples(const AVStream& s, Millis headerMs, std::uintmax_t fileBytes) {
        double frames = static_cast<double>(headerMs) * kTrackRate / 1000;
        const AVCodecParameters& par = *s.codecpar;
        if (const int bits = av_get_bits_per_sample(par.codec_id); bits > 0)
            frames = std::min(frames, static_cast<double>(fileBytes) * 8 / bits / par.ch_layout.nb_channels *
                                          kTrackRate / par.sample_rate);
        frames = std::min(std::max(0.0, frames) + 4096, static_cast<double>(kMaxTrackFrames));
        return static_cast<std::size_t>(frames) * 2;
    }

    void convert(const AVFrame& f) {
        if (!swr_) {
            // The decoder's own output decides the resampler, checked like the header was.
            if (!soundShapeOk(f.sample_rate, f.ch_layout.nb_channels)) return;
            AVChannelLayout in{};
            if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&in, f.ch_layout.nb_channels);
            else
                av_channel_layout_copy(&in, &f.ch_layout);
            AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
            SwrContext* raw = nullptr;
            int r = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, kTrackRate, &in,
                                        static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr);
            av_channel_layout_uninit(&in);
            SwrPtr swr(raw);
            if (r < 0 || !swr || swr_init(swr.get()) < 0) return;
            swr_ = std::move(swr);
            rate_ = f.sample_rate;
            format_ = f.format;
            channels_ = f.ch_layout.nb_channels;
        }
        // A frame of another shape mid-stream is dropped rather than misread.
        if (f.sample_rate != rate_ || f.format != format_ || f.ch_layout.nb_channels != channels_) return;
        append(const_cast<const std::uint8_t**>(f.extended_data), f.nb_samples);
    }

    void append(const std::uint8_t** data, int count) {
        int room = swr_get_out_samples(swr_.get(), count);
        room = static_cast<int>(
            std::min<std::size_t>(room > 0 ? room : 0, kMaxTrackFrames - track_.samples.size() / 2));
        if (room <= 0) return;
        const std::size_t at = track_.samples.size();
        track_.samples.resize(at + static_cast<std::size_t>(room) * 2);
        std::uint8_t* dst = reinterpret_cast<std::uint8_t*>(track_.samples.data() + at);
        const int got = swr_convert(swr_.get(), &dst, room, data, count);
        track_.samples.resize(at + static_cast<std::size_t>(std::max(0, got)) * 2);
    }

    CodecPtr codec_;
    FramePtr frame_;
    SwrPtr swr_;
    int rate_ = 0;
    int format_ = -1;
    int channels_ = 0;
    SoundTrack track_;
};

} // namespace

std::unique_ptr<FfmpegClip> FfmpegClip::open(const std::filesystem::path& file, std::string* error,
                                             Report* report) {
    auto clip = std::make_unique<FfmpegClip>();
    clip->file_ = file;
    if (!clip->start(error)) return nullptr;

    const AVStream& s = *clip->format_->streams[clip->stream_];
    Millis header = 0;
    if (clip->format_->duration > 0)
        header = clip->format_->duration / (AV_TIME_BASE / 1000);
    else if (s.duration > 0 && s.duration != AV_NOPTS_VALUE)
        header = static_cast<Millis>(std::llround(s.duration * clip->msPerTick_));

    // One pass over the packets: the video's real end, and the sound track decoded whole.
    FormatPtr scan = openFormat(file, false, nullptr);
    PacketPtr packet(av_packet_alloc());
    if (!scan || !packet || clip->stream_ >= static_cast<int>(scan->nb_streams)) {
        fail(error, "cannot read the video's streams");
        return nullptr;
    }
    TrackDecoder sound;
    std::string refused;
    const int audio = av_find_best_stream(scan.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    std::error_code sizeError;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, sizeError);
    if (audio >= 0) sound.open(*scan->streams[audio], header, sizeError ? 0 : fileBytes, refused);
    Millis videoEnd = 0;
    long long frames = 0;
    while (av_read_frame(scan.get(), packet.get()) >= 0) {
        if (packet->stream_index == clip->stream_) {
            ++frames;
            const long long ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (ts != AV_NOPTS_VALUE) {
                const double end = (ts - clip->startPts_) * clip->msPerTick_ +
                                   (packet->duration > 0 ? packet->duration * clip->msPerTick_
                                                         : static_cast<double>(clip->frameMs_));
                videoEnd = std::max(videoEnd, static_cast<Millis>(std::llround(end)));
            }
        } else if (packet->stream_index == audio) {
            sound.send(packet.get());
        }
        av_packet_unref(packet.get());
    }
    const bool soundCut = sound.full();
    clip->track_ = sound.finish();
    if (videoEnd == 0) videoEnd = frames * clip->frameMs_;
    Millis soundMs = 0;
    if (clip->track_) soundMs = static_cast<Millis>(clip->track_->samples.size() / 2) * 1000 / kTrackRate;
    clip->duration_ = std::max({videoEnd, soundMs, clip->nextAt_ + clip->frameMs_});

    // One line for the clip, the gravest first.
    const std::string name = file.string();
    std::string line;
    if (cutShort(file))
        line = name + " is cut short; playing the " + seconds(clip->duration_) + " it holds";
    else if (clip->slowRate_)
        line = name + ": its frame rate of " + number(1.0 / av_q2d(s.time_base)) +
               " a second cannot be right; playing 10 frames a second";
    else if (header > 0 && std::abs(header - clip->duration_) > std::max(kLengthSlackMs, 2 * clip->frameMs_))
        line = name + " says it lasts " + seconds(header) + " but holds " + seconds(clip->duration_) +
               "; playing what it holds";
    else if (!refused.empty())
        line = name + ": its sound track (" + refused + ") cannot be played; the clip plays silent";
    else if (soundCut)
        line = name + ": its sound track is longer than 5 minutes; the rest is dropped";
    if (!line.empty()) reportOnce(report, name, line);
    return clip;
}

bool FfmpegClip::start(std::string* error) {
    codec_.reset();
    sws_.reset();
    format_ = openFormat(file_, true, error);
    if (!format_) return false;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream_ < 0) return fail(error, "the file holds no video stream");
    const AVStream& s = *format_->streams[stream_];
    codec_ = openCodec(s, error);
    if (!codec_) return false;
    width_ = codec_->width;
    height_ = codec_->height;
    if (width_ <= 0 || height_ <= 0) return fail(error, "the video has no frame size");
    if (width_ > kMaxFrameSide || height_ > kMaxFrameSide)
        return fail(error, "its frames are larger than a clip may be");
    msPerTick_ = av_q2d(s.time_base) * 1000.0;
    startPts_ = s.start_time != AV_NOPTS_VALUE ? s.start_time : 0;
    AVRational rate = s.avg_frame_rate.num > 0 ? s.avg_frame_rate : s.r_frame_rate;
    frameMs_ = rate.num > 0 ? std::max<Millis>(1, std::llround(1000.0 / av_q2d(rate))) : 100;
    // An AVI counts its frames in ticks of the header's rate; a rate that puts seconds
    // between frames is a header gone wrong, and the frames are timed at 10 a second.
    slowRate_ = msPerTick_ > kMaxFrameMs || frameMs_ > kMaxFrameMs;
    if (slowRate_) {
        msPerTick_ = static_cast<double>(kSlowRateFrameMs);
        frameMs_ = kSlowRateFrameMs;
    }
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!frame_ || !packet_) return fail(error, "out of memory");
    draining_ = false;
    current_ = nullptr;
    currentAt_ = 0;
    next_ = nullptr;
    haveNext_ = decodeNext();
    if (!haveNext_) return fail(error, "the video's first frame cannot be decoded");
    return true;
}

// Fills next_ and nextAt_ with the next usable frame, or returns false at the end or on a decoding
// error. The decoder is asked first and fed a packet only when it reports EAGAIN. At the end of
// the file a null packet starts the draining, which yields the frames still held back.
bool FfmpegClip::decodeNext() {
    for (;;) {
        int r = avcodec_receive_frame(codec_.get(), frame_.get());
        if (r == 0) {
            long long pts = frame_->best_effort_timestamp;
            // With a time base of 1/90000 and startPts_ 90000, a pts of 93600 is 3600 ticks in, or
            // 40 ms.
            Millis at = pts == AV_NOPTS_VALUE
                            ? (haveNext_ ? nextAt_ + frameMs_ : 0)
                            : static_cast<Millis>(std::llround((pts - startPts_) * msPerTick_));
            Picture p = convert(*frame_);
            av_frame_unref(frame_.get());
            if (!p) continue;
            next_ = std::move(p);
            nextAt_ = std::max<Millis>(0, at);
            return true;
        }
        if (r != AVERROR(EAGAIN) || draining_) return false;
        for (;;) {
            r = av_read_frame(format_.get(), packet_.get());
            if (r < 0) {
                avcodec_send_packet(codec_.get(), nullptr);
                draining_ = true;
                break;
            }
            const bool ours = packet_->stream_index == stream_;
            // A damaged packet is skipped; the next one may decode.
            const bool sent = ours && avcodec_send_packet(codec_.get(), packet_.get()) >= 0;
            av_packet_unref(packet_.get());
            if (sent) break;
        }
    }
}

std::shared_ptr<Bitmap> FfmpegClip::freeBuffer() {
    for (auto& b : buffers_)
        if (b.use_count() == 1) return b;
    // Three cover the frame on screen, the current one and the next; a caller that keeps
    // older frames gets new buffers and the oldest is let go.
    auto fresh = std::make_shared<Bitmap>(width_, height_);
    if (buffers_.size() >= 3) buffers_.erase(buffers_.begin());
    buffers_.push_back(fresh);
    return fresh;
}

Picture FfmpegClip::convert(const AVFrame& f) {
    if (f.width != width_ || f.height != height_) return nullptr;
    const auto format = static_cast<AVPixelFormat>(f.format);
    if (format == AV_PIX_FMT_RGB555LE) {
        std::shared_ptr<Bitmap> bitmap = freeBuffer();
        for (int y = 0; y < height_; ++y)
            rgb555Row(reinterpret_cast<const std::uint16_t*>(f.data[0] +
                                                             static_cast<std::ptrdiff_t>(y) * f.linesize[0]),
                      bitmap->row(y), width_);
        return bitmap;
    }
    sws_.reset(sws_getCachedContext(sws_.release(), f.width, f.height, format, width_, height_,
                                    AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws_) return nullptr;
    std::shared_ptr<Bitmap> bitmap = freeBuffer();
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(bitmap->data()), nullptr, nullptr, nullptr};
    int stride[4] = {width_ * 4, 0, 0, 0};
    sws_scale(sws_.get(), f.data, f.linesize, 0, f.height, dst, stride);
    // Frames without alpha come out opaque; only a source that has its own is made so.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    if (!desc || (desc->flags & AV_PIX_FMT_FLAG_ALPHA)) {
        std::uint32_t* px = bitmap->data();
        for (std::size_t i = 0, n = static_cast<std::size_t>(width_) * height_; i < n; ++i)
            px[i] |= 0xFF000000u;
    }
    return bitmap;
}

std::optional<SoundTrack> FfmpegClip::takeSoundTrack() {
    std::optional<SoundTrack> t = std::move(track_);
    // A moved-from optional still counts as filled; without the reset a second call would return a
    // track instead of nothing.
    track_.reset();
    return t;
}

// If the restart fails, there is neither a current nor a next frame, and frameAt returns the empty
// picture from then on.
void FfmpegClip::rewind() {
    if (!start(nullptr)) haveNext_ = false;
    current_ = nullptr;
}

// Returns the last frame due at or before t. With frames at 0, 40 and 80, t 50 gives the one at 40
// and t 90 the one at 80; t 10 after that rewinds and gives the one at 0. A jump forward decodes
// each frame in between, and past the end the last one stays.
Picture FfmpegClip::frameAt(Millis t) {
    if (current_ && t < currentAt_) rewind();
    while (haveNext_ && nextAt_ <= t) {
        current_ = std::move(next_);
        // This must come before decodeNext, which overwrites nextAt_.
        currentAt_ = nextAt_;
        haveNext_ = decodeNext();
    }
    return current_;
}

} // namespace platform
