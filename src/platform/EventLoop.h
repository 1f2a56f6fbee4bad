#pragma once
// The one user-interface thread. It dispatches, one at a time and each to its end, the
// input that the display routed to screens and the ticks of due timers; pending input goes
// before due timers, and due timers go by due time, then by creation order. It also offers
// the single pass of pending events (doEvents) and blocking waits (a play with "wait", a
// message box), during which no handler, tick or repaint runs and input stays queued.
// On the real clock each turn is one wait (until the next timer is due or input comes)
// and one drain of what arrived. A request to end the program (a signal, the window
// closed) is honoured at the next turn and inside every blocking wait.
// It does not know about screens: the display routes input and paints.

#include "platform/Clock.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Timer;

// What the display hands the loop: input already routed to a target, and painting.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Polls the back end and routes each input at once (so that input given during a
    // blocking wait belongs to what was under the mouse then); returns the routed events.
    virtual void collectInput(std::deque<std::function<void()>>& queue) = 0;
    virtual void presentIfDirty() = 0;
    // Waits up to timeoutMs for input on the real clock.
    virtual void waitForInput(Millis timeoutMs) = 0;
};

// What a benchmark sees of the loop: each tick's handler and each blocking wait, at its
// start and its end, on the user-interface thread. The timer may be gone when its handler
// ends: it names the timer, nothing more.
class LoopObserver {
public:
    virtual ~LoopObserver() = default;
    virtual void tickStarted(const Timer* t, int intervalMs) = 0;
    virtual void tickEnded(const Timer* t) = 0;
    virtual void blockStarted() = 0;
    virtual void blockEnded() = 0;
};

// Something whose destruction must wait until no handler is on the stack.
class Disposable {
public:
    virtual ~Disposable() = default;
};

class EventLoop {
public:
    explicit EventLoop(Clock& clock);
    ~EventLoop();

    Clock& clock() { return clock_; }
    void setEventSource(EventSource* source) { source_ = source; }
    void setObserver(LoopObserver* observer) { observer_ = observer; }

    // Runs until quit(). On the virtual clock, idle time jumps to the next due timer;
    // with nothing due and no input it returns (nothing could ever happen again).
    void run();
    // Runs until the clock reads at least t (tests and benchmarks).
    void runUntil(Millis t);
    void runFor(Millis ms) { runUntil(clock_.now() + ms); }
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Asks for the end of the program; safe from any thread. The loop calls the ending given
    // to setQuitEnd (the program's own end, which does not return) at its next turn or in
    // the blocking wait it is in; without one, run() returns and a blocking wait ends early.
    // The caller wakes the event source if the loop may be waiting on it.
    void requestQuit() { quitRequested_.store(true); }
    bool quitRequested() const { return quitRequested_.load(); }
    void setQuitEnd(std::function<void()> end) { quitEnd_ = std::move(end); }

    // The single pass of pending events: every input pending now, then every timer due now,
    // each once, each to its end; then returns to the caller.
    void doEvents();

    // Blocks the thread while remaining() > 0: input is collected but not handled, no timer
    // ticks, nothing is painted except a repaint a tick held (first) and what onStep draws
    // itself (a video's frames). On the
    // real clock it sleeps until remaining() runs out, input comes or, with an onStep, the
    // next step is due: untilNextStep() ms from now, or a few ms when none is given.
    void block(const std::function<Millis()>& remaining, const std::function<void()>& onStep = {},
               const std::function<Millis()>& untilNextStep = {});

    // Frees d once no handler is running any more.
    void deferDelete(std::unique_ptr<Disposable> d);

    // Inside a tick handler a repaint asked for at once is held until the handler has
    // ended (so that it does not add to the timer's interval) or a blocking wait starts
    // (so that it is in view while the thread waits). True when the caller is to hold it.
    bool holdPresent() {
        if (ticking_ == 0) return false;
        presentOwed_ = true;
        return true;
    }

    bool inHandler() const { return depth_ > 0; }
    int handlerDepth() const { return depth_; }
    // Pending routed input, for tests that check what a blocking wait left queued.
    std::size_t pendingInput() const { return input_.size(); }
    void post(std::function<void()> routed) { input_.push_back(std::move(routed)); }

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    Timer* nextDue(Millis now) const;
    Millis nextDueTime() const;
    bool step(Millis limit);
    void runTurns(Millis until, bool endWhenNothingCanHappen);
    // Waits (or moves the virtual clock) until due, then collects what came.
    void idle(Millis due, Millis now);
    bool quitRequestHonoured();
    void tick(Timer* t);
    void dispatchInput(const std::function<void()>& ev);
    void collect();
    void sweep();
    void presentOwed();

    Clock& clock_;
    EventSource* source_ = nullptr;
    LoopObserver* observer_ = nullptr;
    std::vector<Timer*> timers_;
    std::deque<std::function<void()>> input_;
    std::vector<std::unique_ptr<Disposable>> graveyard_;
    unsigned long long nextSeq_ = 1;
    int depth_ = 0;
    int blocked_ = 0;
    int ticking_ = 0;
    bool presentOwed_ = false;
    bool quitting_ = false;
    // No handler has run since the last collect: what is pending is all in input_.
    bool fresh_ = false;
    std::atomic<bool> quitRequested_{false};
    std::function<void()> quitEnd_;
};

} // namespace platform
