#include "platform/EventLoop.h"

#include "platform/Timer.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr Millis kNever = std::numeric_limits<Millis>::max();
// Virtual-clock steps of a blocking wait that draws (a video): the frames a test sees.
constexpr Millis kVirtualStepMs = 2;
// Real-clock steps of a blocking wait that draws, when it cannot say when it next draws.
constexpr Millis kRealStepMs = 5;
// The longest single sleep of a wait: remaining times are estimates from sound positions.
constexpr Millis kLongestWaitMs = 500;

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
        ++ticking_;
        if (observer_) observer_->tickStarted(t, t->interval_);
        if (t->onTick) t->onTick();
        if (observer_) observer_->tickEnded(t);
        --ticking_;
    }
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end() && t->enabled_ && t->dueAt_ == kNever)
        t->dueAt_ = clock_.now() + t->interval_;
    if (ticking_ == 0) presentOwed();
}

void EventLoop::presentOwed() {
    if (!presentOwed_) return;
    presentOwed_ = false;
    if (source_) source_->presentIfDirty();
}

void EventLoop::sweep() {
    if (depth_ == 0 && blocked_ == 0) graveyard_.clear();
}

bool EventLoop::quitRequestHonoured() {
    if (!quitRequested_.load()) return false;
    quitting_ = true;
    if (quitEnd_) quitEnd_();
    return true;
}

// One unit of work: an input, else a due timer. Returns false when idle.
bool EventLoop::step(Millis limit) {
    if (!input_.empty()) {
        auto ev = std::move(input_.front());
        input_.pop_front();
        fresh_ = false;
        dispatchInput(ev);
        return true;
    }
    Millis now = clock_.now();
    if (now > limit) return false;
    Timer* t = nextDue(now);
    if (!t) return false;
    // Input that came while the last handler ran goes before this tick.
    if (!fresh_) {
        collect();
        fresh_ = true;
        if (!input_.empty()) return true;
    }
    fresh_ = false;
    tick(t);
    return true;
}

void EventLoop::idle(Millis due, Millis now) {
    if (clock_.isVirtual()) {
        // Nothing can happen before the next due time; input only comes from the test.
        static_cast<VirtualClock&>(clock_).advanceTo(due);
    } else if (source_) {
        source_->waitForInput(std::clamp<Millis>(due - now, 0, kLongestWaitMs));
    } else {
        clock_.sleepFor(std::clamp<Millis>(due - now, 0, kLongestWaitMs));
    }
    collect();
    fresh_ = true;
}

void EventLoop::runTurns(Millis until, bool endWhenNothingCanHappen) {
    collect();
    fresh_ = true;
    while (!quitting_ && !quitRequestHonoured()) {
        sweep();
        if (step(until)) continue;
        // A real source's wait returns at once for input that came while a handler ran;
        // elsewhere it is collected before time moves on.
        if (!fresh_ && (clock_.isVirtual() || !source_)) {
            collect();
            fresh_ = true;
            if (!input_.empty()) continue;
        }
        if (source_) source_->presentIfDirty();
        Millis now = clock_.now();
        if (now >= until) break;
        Millis due = std::min(nextDueTime(), until);
        if (due == kNever && endWhenNothingCanHappen && (clock_.isVirtual() || !source_)) return;
        idle(due, now);
    }
}

void EventLoop::runUntil(Millis until) {
    runTurns(until, false);
}

void EventLoop::run() {
    runTurns(kNever, true);
}

void EventLoop::doEvents() {
    if (quitRequestHonoured()) return;
    collect();
    fresh_ = true;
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
        fresh_ = false;
        dispatchInput(ev);
    }
    for (Timer* t : due) {
        if (quitting_) break;
        // A handler earlier in this pass may have stopped or removed it.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        if (!t->enabled_ || t->dueAt_ > now) continue;
        fresh_ = false;
        tick(t);
    }
    if (source_) source_->presentIfDirty();
}

void EventLoop::block(const std::function<Millis()>& remaining, const std::function<void()>& onStep,
                      const std::function<Millis()>& untilNextStep) {
    presentOwed();
    ++blocked_;
    if (observer_) observer_->blockStarted();
    const bool virtualClock = clock_.isVirtual();
    for (;;) {
        if (quitRequestHonoured()) break;
        if (onStep) onStep();
        Millis left = remaining();
        if (left <= 0) break;
        Millis wait = left;
        if (onStep) {
            Millis step = untilNextStep ? untilNextStep() : (virtualClock ? kVirtualStepMs : kRealStepMs);
            wait = std::min(wait, std::max<Millis>(1, step));
        }
        if (virtualClock) {
            // The virtual clock jumps straight to the end unless something is drawn on the way.
            collect();
            clock_.sleepFor(wait);
            continue;
        }
        wait = std::min(wait, kLongestWaitMs);
        if (source_)
            source_->waitForInput(wait);
        else
            clock_.sleepFor(wait);
        collect();
    }
    collect();
    if (observer_) observer_->blockEnded();
    --blocked_;
}

void EventLoop::deferDelete(std::unique_ptr<Disposable> d) {
    if (depth_ == 0 && blocked_ == 0) return; // nothing can still be using it
    graveyard_.push_back(std::move(d));
}

} // namespace platform
