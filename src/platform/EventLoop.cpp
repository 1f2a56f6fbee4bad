#include "platform/EventLoop.h"

#include "platform/Timer.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr Millis kNever = std::numeric_limits<Millis>::max();
// Real-clock granularity of a blocking wait: fine enough for video frames and for a
// click that must end when its sound ends.
constexpr Millis kBlockSliceMs = 2;

struct DepthGuard {
    int& d;
    explicit DepthGuard(int& depth) : d(depth) { ++d; }
    ~DepthGuard() { --d; }
};
} // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock) {}

EventLoop::~EventLoop() {
    for (Timer* t : timers_)
        t->loop_ = nullptr;
}

void EventLoop::add(Timer* t) {
    t->seq_ = nextSeq_++;
    timers_.push_back(t);
}

void EventLoop::remove(Timer* t) {
    std::erase(timers_, t);
}

Timer* EventLoop::nextDue(Millis now) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->enabled_ || t->dueAt_ > now) continue;
        if (!best || t->dueAt_ < best->dueAt_ || (t->dueAt_ == best->dueAt_ && t->seq_ < best->seq_))
            best = t;
    }
    return best;
}

Millis EventLoop::nextDueTime() const {
    Millis best = kNever;
    for (Timer* t : timers_)
        if (t->enabled_) best = std::min(best, t->dueAt_);
    return best;
}

void EventLoop::collect() {
    if (source_) source_->collectInput(input_);
}

void EventLoop::dispatchInput(const std::function<void()>& ev) {
    DepthGuard g(depth_);
    ev();
}

void EventLoop::tick(Timer* t) {
    {
        DepthGuard g(depth_);
        // The next tick is measured from the end of this one; a handler that switches its
        // own timer off and on again restarts it from that moment instead.
        t->dueAt_ = kNever;
        if (t->onTick) t->onTick();
    }
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end() && t->enabled_ && t->dueAt_ == kNever)
        t->dueAt_ = clock_.now() + t->interval_;
}

void EventLoop::sweep() {
    if (depth_ == 0 && blocked_ == 0) graveyard_.clear();
}

// One unit of work: an input, else a due timer. Returns false when idle.
bool EventLoop::step(Millis limit) {
    collect();
    if (!input_.empty()) {
        auto ev = std::move(input_.front());
        input_.pop_front();
        dispatchInput(ev);
        return true;
    }
    Millis now = clock_.now();
    if (now > limit) return false;
    if (Timer* t = nextDue(now)) {
        tick(t);
        return true;
    }
    return false;
}

void EventLoop::runUntil(Millis until) {
    while (!quitting_) {
        sweep();
        if (step(until)) continue;
        if (source_) source_->presentIfDirty();
        Millis now = clock_.now();
        if (now >= until) break;
        Millis due = std::min(nextDueTime(), until);
        if (clock_.isVirtual()) {
            // Nothing can happen before the next due time; input only comes from the test.
            static_cast<VirtualClock&>(clock_).advanceTo(due);
        } else if (source_) {
            source_->waitForInput(std::max<Millis>(0, due - now));
        } else {
            clock_.sleepFor(std::max<Millis>(0, due - now));
        }
    }
}

void EventLoop::run() {
    while (!quitting_) {
        sweep();
        if (step(kNever)) continue;
        if (source_) source_->presentIfDirty();
        Millis due = nextDueTime();
        Millis now = clock_.now();
        if (clock_.isVirtual()) {
            if (due == kNever) return;
            static_cast<VirtualClock&>(clock_).advanceTo(due);
        } else if (source_) {
            source_->waitForInput(due == kNever ? 100 : std::max<Millis>(0, due - now));
        } else {
            if (due == kNever) return;
            clock_.sleepFor(std::max<Millis>(0, due - now));
        }
    }
}

void EventLoop::doEvents() {
    collect();
    std::deque<std::function<void()>> pending;
    pending.swap(input_);
    Millis now = clock_.now();
    std::vector<Timer*> due;
    for (Timer* t : timers_)
        if (t->enabled_ && t->dueAt_ <= now) due.push_back(t);
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return a->dueAt_ != b->dueAt_ ? a->dueAt_ < b->dueAt_ : a->seq_ < b->seq_;
    });
    while (!pending.empty() && !quitting_) {
        auto ev = std::move(pending.front());
        pending.pop_front();
        dispatchInput(ev);
    }
    for (Timer* t : due) {
        if (quitting_) break;
        // A handler earlier in this pass may have stopped or removed it.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        if (!t->enabled_ || t->dueAt_ > now) continue;
        tick(t);
    }
    if (source_) source_->presentIfDirty();
}

void EventLoop::block(const std::function<Millis()>& remaining, const std::function<void()>& onStep) {
    ++blocked_;
    for (;;) {
        if (onStep) onStep();
        Millis left = remaining();
        if (left <= 0) break;
        collect();
        // The virtual clock jumps straight to the end unless something is drawn on the way.
        clock_.sleepFor(clock_.isVirtual() && !onStep ? left : std::min(left, kBlockSliceMs));
    }
    collect();
    --blocked_;
}

void EventLoop::deferDelete(std::unique_ptr<Disposable> d) {
    if (depth_ == 0 && blocked_ == 0) return; // nothing can still be using it
    graveyard_.push_back(std::move(d));
}

} // namespace platform
