#pragma once
// A wave-audio device: one loaded sound of the audio output, its position taken from the
// samples heard. A blocking play waits on the event loop until the sound (or the part
// asked for) has been heard, telling the loop how long is left so that it can sleep; a
// safety margin on the clock ends the wait if the output stalls.

#include "platform/audio/AudioOutput.h"
#include "platform/mci/MciDevice.h"

namespace platform {

class EventLoop;

class WaveDevice final : public MediaControl::Device {
public:
    WaveDevice(EventLoop& loop, AudioOutput& audio, AudioOutput::SoundId sound);
    ~WaveDevice() override;

    std::uint32_t play(std::optional<Millis> from, std::optional<Millis> to, bool wait) override;
    void stop() override;
    Millis position() override;
    Millis length() const override;
    bool playing() override;

private:
    void update();

    EventLoop& loop_;
    AudioOutput& audio_;
    AudioOutput::SoundId sound_;
    bool playing_ = false;
    Millis end_ = 0;  // where the current play stops
    Millis rest_ = 0; // the position while not playing
};

} // namespace platform
