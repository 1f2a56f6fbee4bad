/*
 * Turns single pictures and one whole sound track into an AVI file. The constructor opens both
 * encoders, writes the container header and prepares one picture frame and one packet that are
 * used again and again. Each addFrame converts a picture to 15-bit colour, sends the sound due
 * around that time and then encodes the picture. finish sends the remaining sound, empties both
 * encoders and writes the trailer, so it has to follow the last addFrame. The steps share State,
 * and packets from both encoders reach the file through drain.
 */
#include "gen/AviWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gen {

namespace {
// FFmpeg reports failure as a negative code, so zero and positive results pass.
void check(int rc, const char* what) {
    if (rc < 0) {
        char buf[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, buf, sizeof buf);
        throw std::runtime_error(std::string(what) + ": " + buf);
    }
}
// avformat_free_context does not close the output file, so that happens first, while pb can still
// be reached. pb is null when construction failed before avio_open.
struct FormatFree {
    void operator()(AVFormatContext* f) const {
        if (f->pb) avio_closep(&f->pb);
        avformat_free_context(f);
    }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
} // namespace

// The two stream pointers are plain because the format context owns the streams; they are valid
// only as long as format is.
struct AviWriter::State {
    std::unique_ptr<AVFormatContext, FormatFree> format;
    std::unique_ptr<AVCodecContext, CodecFree> video, audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    std::unique_ptr<AVFrame, FrameFree> frame;
    std::unique_ptr<AVPacket, PacketFree> packet;
    Sound track;
    int fps = 15;
    std::int64_t framesIn = 0;
    std::size_t audioSent = 0; // sample frames
    bool finished = false;

    // Writes out what the encoder has ready. EAGAIN means that it wants more input, EOF that a
    // flush is complete; both end the loop normally.
    void drain(AVCodecContext* codec, AVStream* stream) {
        for (;;) {
            int rc = avcodec_receive_packet(codec, packet.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            check(rc, "encoding");
            // The muxer may change a stream's time base when the header is written, so the
            // conversion reads it from the stream here.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, which is why one
            // packet serves for both streams.
            check(av_interleaved_write_frame(format.get(), packet.get()), "writing the video file");
        }
    }

    // Sends sound from audioSent up to `until`, cut to the track's end, in pieces of at most 1024
    // sample frames: 2940 go as 1024, 1024 and 892. A position already passed sends nothing.
    void sendAudioUpTo(std::size_t until) {
        until = std::min(until, track.frames());
        while (audioSent < until) {
            const std::size_t n = std::min<std::size_t>(until - audioSent, 1024);
            std::unique_ptr<AVFrame, FrameFree> a(av_frame_alloc());
            a->format = AV_SAMPLE_FMT_S16;
            a->sample_rate = track.rate;
            check(av_channel_layout_copy(&a->ch_layout, &audio->ch_layout), "sound layout");
            a->nb_samples = int(n);
            check(av_frame_get_buffer(a.get(), 0), "sound buffer");
            auto* out = reinterpret_cast<std::int16_t*>(a->data[0]);
            for (std::size_t i = 0; i < n * std::size_t(track.channels); ++i) {
                // Without the clamp a sample beyond full scale would not fit in 16 bits; 1.0
                // becomes 32767 and -1.0 becomes -32767.
                float s = std::clamp(track.samples[audioSent * track.channels + i], -1.0f, 1.0f);
                out[i] = std::int16_t(std::lround(s * 32767.0f));
            }
            // The encoder's time base is one sample period, so the position in the track is the
            // timestamp.
            a->pts = std::int64_t(audioSent);
            check(avcodec_send_frame(audio.get(), a.get()), "sound encoding");
            drain(audio.get(), audioStream);
            audioSent += n;
        }
    }
};

AviWriter::AviWriter(const std::filesystem::path& file, int width, int height, int fps, const Sound& track)
    : state_(std::make_unique<State>()) {
    // Microsoft Video 1 codes blocks of 4 by 4 pixels.
    if (width % 4 || height % 4) throw std::runtime_error("video size must be a multiple of 4");
    std::filesystem::create_directories(file.parent_path());
    auto& s = *state_;
    s.track = track;
    s.fps = fps;
    AVFormatContext* fmt = nullptr;
    check(avformat_alloc_output_context2(&fmt, nullptr, "avi", file.string().c_str()), "video container");
    s.format.reset(fmt);

    const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MSVIDEO1);
    const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!vc || !ac) throw std::runtime_error("FFmpeg lacks the msvideo1 or pcm_s16le encoder");

    s.video.reset(avcodec_alloc_context3(vc));
    s.video->width = width;
    s.video->height = height;
    s.video->pix_fmt = AV_PIX_FMT_RGB555LE;
    s.video->time_base = AVRational{1, fps};
    s.video->framerate = AVRational{fps, 1};
    s.video->gop_size = 15;
    // This flag has to be set before the encoder is opened, because it decides where the codec's
    // headers go.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(s.video.get(), vc, nullptr), "video encoder");
    s.videoStream = avformat_new_stream(s.format.get(), nullptr);
    check(avcodec_parameters_from_context(s.videoStream->codecpar, s.video.get()), "video stream");
    s.videoStream->time_base = s.video->time_base;

    s.audio.reset(avcodec_alloc_context3(ac));
    s.audio->sample_fmt = AV_SAMPLE_FMT_S16;
    s.audio->sample_rate = track.rate;
    av_channel_layout_default(&s.audio->ch_layout, track.channels);
    s.audio->time_base = AVRational{1, track.rate};
    check(avcodec_open2(s.audio.get(), ac, nullptr), "sound encoder");
    s.audioStream = avformat_new_stream(s.format.get(), nullptr);
    check(avcodec_parameters_from_context(s.audioStream->codecpar, s.audio.get()), "sound stream");
    s.audioStream->time_base = s.audio->time_base;

    check(avio_open(&s.format->pb, file.string().c_str(), AVIO_FLAG_WRITE), "opening the video file");
    check(avformat_write_header(s.format.get(), nullptr), "video header");

    s.frame.reset(av_frame_alloc());
    s.frame->format = AV_PIX_FMT_RGB555LE;
    s.frame->width = width;
    s.frame->height = height;
    check(av_frame_get_buffer(s.frame.get(), 0), "video frame");
    s.packet.reset(av_packet_alloc());
}

// Defined here because State must be a complete type. It does not call finish, so without that
// call no trailer is written.
AviWriter::~AviWriter() = default;

void AviWriter::addFrame(const RgbImage& img) {
    auto& s = *state_;
    // The encoder may still hold a reference to the last picture's buffer; in that case this gives
    // the frame a copy of its own.
    check(av_frame_make_writable(s.frame.get()), "video frame");
    for (int y = 0; y < s.video->height; ++y) {
        auto* row =
            reinterpret_cast<std::uint16_t*>(s.frame->data[0] + std::ptrdiff_t(y) * s.frame->linesize[0]);
        for (int x = 0; x < s.video->width; ++x) {
            // A picture smaller than the video is filled up with black at the right and bottom; a
            // larger one is cut.
            std::uint32_t c = (x < img.width && y < img.height) ? img.at(x, y) : 0;
            // Five bits per channel with red on top: 0xff8040 gives 31, 16 and 8, which pack to
            // 0x7e08.
            row[x] = std::uint16_t(((red(c) >> 3) << 10) | ((green(c) >> 3) << 5) | (blue(c) >> 3));
        }
    }
    // Timestamps count frames from 0. After the first one framesIn is 1, so at 15 frames a second
    // and 22050 Hz the sound goes up to 2 * 22050 / 15 = 2940.
    s.frame->pts = s.framesIn++;
    // Keep the sound a frame ahead so that the two interleave.
    s.sendAudioUpTo(std::size_t(double(s.framesIn + 1) * s.track.rate / s.fps));
    check(avcodec_send_frame(s.video.get(), s.frame.get()), "video encoding");
    s.drain(s.video.get(), s.videoStream);
}

void AviWriter::finish() {
    auto& s = *state_;
    if (s.finished) return;
    // Set before the work starts, so a second call does nothing even if the first one threw.
    s.finished = true;
    s.sendAudioUpTo(s.track.frames());
    // A null frame tells the encoder that no more input comes; drain then runs until EOF.
    check(avcodec_send_frame(s.video.get(), nullptr), "video flush");
    s.drain(s.video.get(), s.videoStream);
    check(avcodec_send_frame(s.audio.get(), nullptr), "sound flush");
    s.drain(s.audio.get(), s.audioStream);
    check(av_write_trailer(s.format.get()), "video trailer");
}

} // namespace gen
