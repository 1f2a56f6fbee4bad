/*
 * Registers a timer with its loop and keeps its due time: switching it on, or changing its
 * interval while on, counts afresh from the loop's clock.
 */
#include "platform/Timer.h"

#include "platform/EventLoop.h"

namespace platform {

Timer::Timer(EventLoop& loop, int intervalMs, bool enabled, std::function<void()> handler)
    : onTick(std::move(handler)), loop_(&loop), interval_(intervalMs) {
    loop_->add(this);
    setEnabled(enabled);
}

Timer::~Timer() {
    detach();
}

void Timer::detach() {
    if (!loop_) return;
    enabled_ = false;
    loop_->remove(this);
    // The null loop marks a detached timer, which setEnabled can no longer switch on.
    loop_ = nullptr;
}

void Timer::setEnabled(bool on) {
    if (on == enabled_ || !loop_) return;
    enabled_ = on;
    if (on) dueAt_ = loop_->clock().now() + interval_;
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_ && loop_) dueAt_ = loop_->clock().now() + interval_;
}

} // namespace platform
