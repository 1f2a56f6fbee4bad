#include "platform/mci/WaveDevice.h"

#include "platform/EventLoop.h"

#include <algorithm>

namespace platform {

namespace {
// How long past its expected end a blocking play may wait for the output to finish.
constexpr Millis kStallMarginMs = 1500;
} // namespace

WaveDevice::WaveDevice(EventLoop& loop, AudioOutput& audio, AudioOutput::SoundId sound)
    : loop_(loop), audio_(audio), sound_(sound) {}

WaveDevice::~WaveDevice() {
    audio_.stop(sound_);
    audio_.release(sound_);
}

Millis WaveDevice::length() const {
    return audio_.length(sound_);
}

void WaveDevice::update() {
    if (!playing_) return;
    Millis p = audio_.position(sound_);
    const bool running = audio_.playing(sound_);
    // Two things end a play: the output has finished, or the position has reached end_, which may
    // lie before the sound's own end.
    if (running && p < end_) return;
    if (running) audio_.stop(sound_);
    playing_ = false;
    rest_ = std::min(p, end_);
}

Millis WaveDevice::position() {
    update();
    return playing_ ? std::min(audio_.position(sound_), end_) : rest_;
}

bool WaveDevice::playing() {
    update();
    return playing_;
}

std::uint32_t WaveDevice::play(std::optional<Millis> from, std::optional<Millis> to, bool wait) {
    const Millis len = length();
    if ((from && *from > len) || (to && *to > len)) return mcierr::BadArgument;
    const Millis start = from ? *from : position();
    const Millis end = to ? *to : len;
    if (end < start) return mcierr::BadArgument;

    if (!from && playing_) {
        end_ = end;
    } else if (start >= end) {
        if (playing_) audio_.stop(sound_);
        playing_ = false;
        rest_ = start;
    } else {
        audio_.play(sound_, start);
        playing_ = true;
        end_ = end;
    }
    update();
    if (!wait || !playing_) return mcierr::Ok;

    Clock& clock = loop_.clock();
    const Millis deadline = clock.now() + (end_ - position()) + (clock.isVirtual() ? 0 : kStallMarginMs);
    loop_.block([&]() -> Millis {
        update();
        if (!playing_) return 0;
        if (clock.now() >= deadline) {
            stop();
            return 0;
        }
        // Sleeps until the part asked for has been heard.
        const Millis left = end_ < length() ? end_ - audio_.position(sound_) : audio_.remaining(sound_);
        return std::max<Millis>(1, left);
    });
    return mcierr::Ok;
}

void WaveDevice::stop() {
    update();
    if (!playing_) return;
    rest_ = std::min(audio_.position(sound_), end_);
    audio_.stop(sound_);
    playing_ = false;
}

} // namespace platform
