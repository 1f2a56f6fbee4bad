#pragma once
// A screen's timer: an interval in milliseconds and an enabled flag. While enabled it is
// due one interval after it was switched on (or created enabled), and after each tick one
// interval after its tick handler ended. A timer that fell due several times while the
// thread was busy ticks once. Ticks are dispatched by the EventLoop, never re-entrantly.

#include "platform/Clock.h"

#include <functional>

namespace platform {

class EventLoop;

class Timer {
public:
    Timer(EventLoop& loop, int intervalMs, bool enabled, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return enabled_; }
    // Switching on a timer that is on changes nothing; switching it on restarts its interval.
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);

    std::function<void()> onTick;

    // Stops the timer for good: it ticks no more and leaves the loop (its screen closed).
    void detach();

private:
    friend class EventLoop;
    EventLoop* loop_;
    int interval_;
    bool enabled_ = false;
    Millis dueAt_ = 0;
    unsigned long long seq_ = 0;
};

} // namespace platform
