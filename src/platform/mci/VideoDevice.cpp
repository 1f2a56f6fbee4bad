#include "platform/mci/VideoDevice.h"

#include "platform/Display.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace platform {

namespace {
constexpr Millis kStallMarginMs = 1500;
} // namespace

VideoDevice::VideoDevice(EventLoop& loop, AudioOutput& audio, Display* display,
                         std::unique_ptr<VideoClip> clip)
    : loop_(loop), audio_(audio), display_(display), clip_(std::move(clip)) {
    dest_ = {0, 0, clip_->width(), clip_->height()};
    length_ = clip_->duration();
    if (auto track = clip_->takeSoundTrack(); track && !track->samples.empty()) {
        sound_ = audio_.loadSamples(std::move(track->samples), track->rate, track->channels);
        // The longer of picture and sound counts: a 5000 ms clip with a 5200 ms track lasts 5200.
        length_ = std::max(length_, audio_.length(*sound_));
    }
}

VideoDevice::~VideoDevice() {
    if (sound_) {
        audio_.stop(*sound_);
        audio_.release(*sound_);
    }
    if (window_ && display_) display_->clearOverlay(*window_);
}

// While the sound runs, each reading is kept as an anchor in lastPos_ and lastAt_. Once it ends,
// time runs on from the anchor: a sound over at 4000 reads 4300 some 300 ms after that was
// noticed. The max keeps the position from jumping back at the change.
Millis VideoDevice::clockPosition() {
    const Millis now = loop_.clock().now();
    if (soundRunning_) {
        if (audio_.playing(*sound_)) {
            lastPos_ = audio_.position(*sound_);
            lastAt_ = now;
            return lastPos_;
        }
        soundRunning_ = false;
        lastPos_ = std::max(lastPos_, audio_.position(*sound_));
        lastAt_ = now;
    }
    return lastPos_ + (now - lastAt_);
}

void VideoDevice::update() {
    if (!playing_) return;
    Millis p = clockPosition();
    if (p < end_) return;
    stopSound();
    playing_ = false;
    // A late call may find the position past the end; the device still rests exactly on end_.
    rest_ = end_;
}

void VideoDevice::stopSound() {
    if (soundRunning_) audio_.stop(*sound_);
    soundRunning_ = false;
}

Millis VideoDevice::position() {
    update();
    if (!playing_) return rest_;
    showFrame();
    return std::min(clockPosition(), end_);
}

bool VideoDevice::playing() {
    update();
    return playing_;
}

void VideoDevice::showFrame() {
    // A stopped clip that has not played yet leaves its window as it is.
    if (!window_ || !display_ || (!playing_ && !shown_)) return;
    Millis t = playing_ ? std::min(clockPosition(), end_) : rest_;
    Picture frame = clip_->frameAt(t);
    if (!frame || frame == shown_) return;
    shown_ = frame;
    display_->setOverlay(*window_, dest_, shown_);
    display_->presentNow();
}

std::uint32_t VideoDevice::play(std::optional<Millis> from, std::optional<Millis> to, bool wait) {
    if ((from && *from > length_) || (to && *to > length_)) return mcierr::BadArgument;
    const Millis start = from ? *from : position();
    const Millis end = to ? *to : length_;
    if (end < start) return mcierr::BadArgument;

    if (!from && playing_) {
        end_ = end;
    } else {
        stopSound();
        playing_ = start < end;
        rest_ = start;
        end_ = end;
        lastPos_ = start;
        lastAt_ = loop_.clock().now();
        if (playing_ && sound_ && start < audio_.length(*sound_)) {
            audio_.play(*sound_, start);
            soundRunning_ = true;
        }
    }
    update();
    showFrame();
    if (!wait || !playing_) return mcierr::Ok;

    Clock& clock = loop_.clock();
    const Millis deadline = clock.now() + (end_ - start) + (clock.isVirtual() ? 0 : kStallMarginMs);
    auto remaining = [&]() -> Millis {
        update();
        if (!playing_) return 0;
        if (clock.now() >= deadline) {
            stop();
            return 0;
        }
        return std::max<Millis>(1, end_ - clockPosition());
    };
    // Between frames the thread sleeps until the next one is due on the clip's clock.
    auto untilNextFrame = [this]() -> Millis {
        const std::optional<Millis> next = clip_->nextFrameAt();
        return next ? *next - clockPosition() : end_ - clockPosition();
    };
    if (window_ && display_)
        loop_.block(
            remaining, [this] { showFrame(); }, untilNextFrame);
    else
        loop_.block(remaining);
    return mcierr::Ok;
}

void VideoDevice::stop() {
    update();
    if (!playing_) return;
    rest_ = std::min(clockPosition(), end_);
    stopSound();
    playing_ = false;
}

std::uint32_t VideoDevice::attachWindow(std::optional<int> handle) {
    if (handle && (!display_ || !display_->findWindow(*handle))) return mcierr::NoWindow;
    if (window_ && display_ && window_ != handle) display_->clearOverlay(*window_);
    window_ = handle;
    // Forgetting the last frame makes showFrame draw in the new window even if the picture is the
    // same.
    shown_ = nullptr;
    if (playing_) showFrame();
    return mcierr::Ok;
}

std::uint32_t VideoDevice::where(bool source, std::string& reply) {
    Rect r = source ? Rect{0, 0, clip_->width(), clip_->height()} : dest_;
    reply = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
            std::to_string(r.h);
    return mcierr::Ok;
}

std::uint32_t VideoDevice::putDestination(std::optional<Rect> dest) {
    dest_ = dest ? *dest : Rect{0, 0, clip_->width(), clip_->height()};
    if (window_ && display_ && shown_) {
        display_->setOverlay(*window_, dest_, shown_);
        display_->presentNow();
    }
    return mcierr::Ok;
}

} // namespace platform
