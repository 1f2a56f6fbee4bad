#pragma once
// A video device: a decoded clip whose sound track plays through the audio output and
// serves as the clock (the loop's clock when the clip has no sound). Attached to a window
// of the display, the frame for the current time is drawn as that window's overlay at the
// destination rectangle; a blocking play presents each new frame at once. Without a
// window it plays its sound and keeps its time all the same.

#include "platform/audio/AudioOutput.h"
#include "platform/mci/MciDevice.h"
#include "platform/video/VideoDecoder.h"

#include <memory>

namespace platform {

class Display;
class EventLoop;

class VideoDevice final : public MediaControl::Device {
public:
    VideoDevice(EventLoop& loop, AudioOutput& audio, Display* display, std::unique_ptr<VideoClip> clip);
    ~VideoDevice() override;

    std::uint32_t play(std::optional<Millis> from, std::optional<Millis> to, bool wait) override;
    void stop() override;
    Millis position() override;
    Millis length() const override { return length_; }
    bool playing() override;

    std::uint32_t attachWindow(std::optional<int> handle) override;
    std::uint32_t where(bool source, std::string& reply) override;
    std::uint32_t putDestination(std::optional<Rect> dest) override;

private:
    Millis clockPosition();
    void update();
    void showFrame();
    void stopSound();

    EventLoop& loop_;
    AudioOutput& audio_;
    Display* display_;
    std::unique_ptr<VideoClip> clip_;
    std::optional<AudioOutput::SoundId> sound_;
    Millis length_ = 0;
    std::optional<int> window_;
    Rect dest_;
    Picture shown_;
    bool playing_ = false;
    bool soundRunning_ = false;
    Millis end_ = 0;
    Millis rest_ = 0;
    // The last position read and when; time runs on from there once the sound has ended.
    Millis lastPos_ = 0;
    Millis lastAt_ = 0;
};

} // namespace platform
