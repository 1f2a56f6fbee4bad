/*
 * Delivers a video file as pictures asked for by time, with its sound decoded in full beforehand.
 * open runs start, which opens the file and decodes the first frame, then reads the sound track
 * through a second opening of the file. One frame is kept decoded ahead: next_ waits with its time
 * in nextAt_ until frameAt reaches it and moves it to current_. Going back in time means starting
 * over from the beginning of the file, as nothing here seeks.
 */
#include "platform/video/FfmpegClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>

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

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

FormatPtr openFormat(const std::filesystem::path& file, std::string* error) {
    AVFormatContext* raw = nullptr;
    int r = avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr);
    // On failure avformat_open_input has already freed the context, so raw needs no closing.
    if (r < 0) {
        fail(error, "not a video file we can read (" + avError(r) + ")");
        return nullptr;
    }
    FormatPtr f(raw);
    r = avformat_find_stream_info(f.get(), nullptr);
    if (r < 0) {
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

// The whole first sound stream, as 44100 Hz stereo signed 16-bit; nothing when there is none
// or it cannot be decoded (the clip then plays on without sound).
std::optional<SoundTrack> decodeSoundTrack(const std::filesystem::path& file) {
    // The sound gets a demuxer of its own, so reading it to the end doesn't move the video's
    // position. The null error keeps sound problems out of the caller's message.
    FormatPtr format = openFormat(file, nullptr);
    if (!format) return std::nullopt;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return std::nullopt;
    CodecPtr codec = openCodec(*format->streams[index], nullptr);
    if (!codec) return std::nullopt;

    AVChannelLayout in{};
    // A stream may give only a channel count. The default layout for that count then stands in,
    // with at least one channel.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || codec->ch_layout.nb_channels == 0)
        av_channel_layout_default(&in, std::max(1, codec->ch_layout.nb_channels));
    else
        av_channel_layout_copy(&in, &codec->ch_layout);
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* rawSwr = nullptr;
    int r = swr_alloc_set_opts2(&rawSwr, &out, AV_SAMPLE_FMT_S16, kTrackRate, &in, codec->sample_fmt,
                                codec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    SwrPtr swr(rawSwr);
    if (r < 0 || !swr || swr_init(swr.get()) < 0) return std::nullopt;

    SoundTrack track;
    track.rate = kTrackRate;
    track.channels = 2;
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!frame || !packet) return std::nullopt;

    // Grows the track by the most the resampler may deliver, then trims it to what came. Counts
    // are per channel, hence the times 2: room 1200 and got 1024 leave 2048 new values.
    auto convert = [&](const std::uint8_t** data, int count) {
        const int room = swr_get_out_samples(swr.get(), count);
        if (room <= 0) return;
        const std::size_t at = track.samples.size();
        track.samples.resize(at + static_cast<std::size_t>(room) * 2);
        std::uint8_t* dst = reinterpret_cast<std::uint8_t*>(track.samples.data() + at);
        const int got = swr_convert(swr.get(), &dst, room, data, count);
        track.samples.resize(at + static_cast<std::size_t>(std::max(0, got)) * 2);
    };
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    // A null packet makes the decoder give up the frames it still holds, and the empty convert
    // does the same for the resampler. Without them the tail of the track could be lost.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    convert(nullptr, 0);
    if (track.samples.empty()) return std::nullopt;
    return track;
}

} // namespace

std::unique_ptr<FfmpegClip> FfmpegClip::open(const std::filesystem::path& file, std::string* error) {
    auto clip = std::make_unique<FfmpegClip>();
    clip->file_ = file;
    if (!clip->start(error)) return nullptr;

    const AVStream& s = *clip->format_->streams[clip->stream_];
    Millis video = 0;
    // The stream's duration is in ticks of its time base, the container's in microseconds, so
    // dividing that by AV_TIME_BASE / 1000 = 1000 gives milliseconds.
    if (s.duration > 0 && s.duration != AV_NOPTS_VALUE)
        video = static_cast<Millis>(std::llround(s.duration * clip->msPerTick_));
    else if (clip->format_->duration > 0)
        video = clip->format_->duration / (AV_TIME_BASE / 1000);
    clip->track_ = decodeSoundTrack(file);
    Millis sound = 0;
    if (clip->track_) sound = static_cast<Millis>(clip->track_->samples.size() / 2) * 1000 / kTrackRate;
    // The longest wins, so neither sound nor picture is cut short, and even without a known
    // duration the first frame gets its time.
    clip->duration_ = std::max({video, sound, clip->nextAt_ + clip->frameMs_});
    return clip;
}

// Sets up the decoding anew from file_, for open and for each rewind; track_ and duration_ stay as
// they are. Success means that next_ holds the first decoded frame.
bool FfmpegClip::start(std::string* error) {
    codec_.reset();
    sws_.reset();
    format_ = openFormat(file_, error);
    if (!format_) return false;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream_ < 0) return fail(error, "the file holds no video stream");
    const AVStream& s = *format_->streams[stream_];
    codec_ = openCodec(s, error);
    if (!codec_) return false;
    width_ = codec_->width;
    height_ = codec_->height;
    if (width_ <= 0 || height_ <= 0) return fail(error, "the video has no frame size");
    msPerTick_ = av_q2d(s.time_base) * 1000.0;
    startPts_ = s.start_time != AV_NOPTS_VALUE ? s.start_time : 0;
    AVRational rate = s.avg_frame_rate.num > 0 ? s.avg_frame_rate : s.r_frame_rate;
    // 25 frames a second give 40 ms, 30000/1001 give 33, and without a known rate 100 ms is
    // assumed.
    frameMs_ = rate.num > 0 ? std::max<Millis>(1, std::llround(1000.0 / av_q2d(rate))) : 100;
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!frame_ || !packet_) return fail(error, "out of memory");
    draining_ = false;
    current_ = nullptr;
    currentAt_ = 0;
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

Picture FfmpegClip::convert(const AVFrame& f) {
    // A frame of another size gives no picture, and decodeNext goes on to the one after it.
    if (f.width != width_ || f.height != height_) return nullptr;
    // sws_getCachedContext returns the same context or frees it and makes a new one, so sws_ must
    // let go of it first.
    sws_.reset(sws_getCachedContext(sws_.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format),
                                    width_, height_, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws_) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(width_, height_);
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(bitmap->data()), nullptr, nullptr, nullptr};
    int stride[4] = {width_ * 4, 0, 0, 0};
    sws_scale(sws_.get(), f.data, f.linesize, 0, f.height, dst, stride);
    std::uint32_t* px = bitmap->data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width_) * height_; i < n; ++i)
        px[i] |= 0xFF000000u;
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
