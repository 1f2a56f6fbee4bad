// The event loop's rules: when timers fall due, what a busy thread does to them, the
// order of input and ticks, the single pass of pending events and blocking waits, quit
// requests, and how often the loop waits and drains on the real clock.

#include "platform/EventLoop.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::EventLoop;
using platform::Millis;
using platform::Timer;
using platform::VirtualClock;

namespace {

struct Fixture : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> log;

    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(clock.now())); };
    }
};

} // namespace

TEST_F(Fixture, TimerIsDueOneIntervalAfterItWasSwitchedOnThenAfterEachTickEnded) {
    Timer t(loop, 250, true, note("t"));
    loop.runFor(760);
    EXPECT_EQ(log, (std::vector<std::string>{"t@250", "t@500", "t@750"}));

    log.clear();
    Timer late(loop, 100, false, note("late"));
    clock.sleepFor(40);
    late.setEnabled(true); // due at 800 + 100
    loop.runFor(150);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "late@900");
}

TEST_F(Fixture, SwitchingOnATimerThatIsOnChangesNothing) {
    Timer t(loop, 100, true, note("t"));
    clock.sleepFor(60);
    t.setEnabled(true);
    loop.runFor(50);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100"}));
}

TEST_F(Fixture, ABusyHandlerMakesDueTimersTickOnceAndTheNextTickComesAnIntervalAfterTheHandler) {
    Timer slow(loop, 100, true);
    slow.onTick = [&] {
        log.push_back("slow@" + std::to_string(clock.now()));
        if (clock.now() == 100) loop.block([&, end = clock.now() + 1000] { return end - clock.now(); });
    };
    Timer fast(loop, 50, true, note("fast"));
    loop.runFor(1250);
    // fast fell due twenty times during the block: one tick at its end, then every 50 ms.
    // slow ticks at 100 and blocks until 1100; its next tick is due at 1200.
    std::vector<std::string> expected{"fast@50",   "slow@100",  "fast@1100", "fast@1150",
                                      "slow@1200", "fast@1200", "fast@1250"};
    EXPECT_EQ(log, expected);
}

TEST_F(Fixture, TiesGoToTheTimerCreatedFirstAndInputGoesBeforeDueTimers) {
    Timer a(loop, 100, true, note("a"));
    Timer b(loop, 100, true, note("b"));
    loop.runFor(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100"}));

    log.clear();
    clock.sleepFor(150); // both due
    loop.post(note("input"));
    loop.runFor(0);
    EXPECT_EQ(log, (std::vector<std::string>{"input@250", "a@250", "b@250"}));
}

TEST_F(Fixture, TheSinglePassHandlesPendingInputThenEachDueTimerOnceAndReturns) {
    Timer a(loop, 50, true, note("a"));
    Timer b(loop, 100, true, note("b"));
    Timer notDue(loop, 1000, true, note("notDue"));
    clock.sleepFor(400); // a and b have fallen due many times over
    loop.post(note("input"));
    loop.doEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"input@400", "a@400", "b@400"}));
}

TEST_F(Fixture, ABlockingWaitHandlesNoInputAndLeavesItQueued) {
    Timer t(loop, 10, true, note("t"));
    loop.post(note("input"));
    loop.block([&, end = clock.now() + 500] { return end - clock.now(); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock.now(), 500);
    EXPECT_EQ(loop.pendingInput(), 1u);
    loop.runFor(0);
    EXPECT_EQ(log, (std::vector<std::string>{"input@500", "t@500"}));
}

TEST_F(Fixture, ATimerSwitchedOffInItsOwnTickStaysOffAndOneSwitchedOffAndOnRestartsFromThen) {
    Timer once(loop, 100, true);
    once.onTick = [&] {
        log.push_back("once@" + std::to_string(clock.now()));
        once.setEnabled(false);
    };
    Timer restart(loop, 300, true);
    restart.onTick = [&] {
        log.push_back("restart@" + std::to_string(clock.now()));
        restart.setEnabled(false);
        clock.sleepFor(20);
        restart.setEnabled(true); // due 300 after this point (620), not after the tick's end
        clock.sleepFor(30);
    };
    loop.runFor(700);
    EXPECT_EQ(log, (std::vector<std::string>{"once@100", "restart@300", "restart@620"}));
}

TEST_F(Fixture, AQuitRequestEndsTheBlockingWaitItComesInAndTheRunWithTheProgramsEnd) {
    int ended = 0;
    loop.setQuitEnd([&] { ++ended; });
    Millis blockEnded = -1;
    Timer t(loop, 100, true, [&] {
        log.push_back("tick@" + std::to_string(clock.now()));
        loop.block([&, end = clock.now() + 10'000] { return end - clock.now(); },
                   [&] {
                       if (clock.now() >= 1000) loop.requestQuit();
                   });
        blockEnded = clock.now();
    });
    loop.run();
    EXPECT_EQ(ended, 1);
    EXPECT_GE(blockEnded, 1000);
    EXPECT_LT(blockEnded, 1010);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@100"}));
    EXPECT_TRUE(loop.quitting());
}

namespace {

// A real-clock source that counts the loop's drains and waits; a wait ends early on wake().
struct CountingSource : platform::EventSource {
    std::mutex m;
    std::condition_variable cv;
    bool woken = false;
    int collects = 0;
    int waits = 0;
    void collectInput(std::deque<std::function<void()>>&) override { ++collects; }
    void presentIfDirty() override {}
    void waitForInput(Millis ms) override {
        ++waits;
        std::unique_lock lock(m);
        cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return woken; });
        woken = false;
    }
    void wake() {
        std::lock_guard lock(m);
        woken = true;
        cv.notify_all();
    }
};

struct RealFixture : ::testing::Test {
    platform::RealClock clock;
    EventLoop loop{clock};
    CountingSource source;
    RealFixture() { loop.setEventSource(&source); }
    ~RealFixture() override { loop.setEventSource(nullptr); }
};

} // namespace

TEST_F(RealFixture, EachTurnIsOneWaitUntilTheNextTickAndOneDrain) {
    int ticks = 0;
    Timer t(loop, 10, true, [&] { ++ticks; });
    loop.runFor(300);
    EXPECT_GE(ticks, 20);
    EXPECT_LE(source.waits, ticks + 2);
    EXPECT_LE(source.collects, source.waits + 2);
}

TEST_F(RealFixture, ABlockingWaitSleepsUntilItsEndAndAQuitRequestFromAnotherThreadEndsItAtOnce) {
    Millis start = clock.now();
    loop.block([&] { return start + 120 - clock.now(); });
    EXPECT_GE(clock.now() - start, 120);
    EXPECT_LE(source.waits, 3);

    int ended = 0;
    loop.setQuitEnd([&] { ++ended; });
    std::thread asker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loop.requestQuit();
        source.wake();
    });
    start = clock.now();
    loop.block([&] { return start + 10'000 - clock.now(); });
    Millis took = clock.now() - start;
    asker.join();
    EXPECT_EQ(ended, 1);
    EXPECT_GE(took, 50);
    EXPECT_LT(took, 250);
}

namespace {

// A source whose repaint takes 3 ms of the virtual clock, asked for as the display asks.
struct SlowPainter : platform::EventSource {
    VirtualClock& clock;
    EventLoop& loop;
    int presents = 0;
    bool dirty = false;
    SlowPainter(VirtualClock& c, EventLoop& l) : clock(c), loop(l) {}
    void collectInput(std::deque<std::function<void()>>&) override {}
    void presentIfDirty() override {
        if (!dirty) return;
        dirty = false;
        ++presents;
        clock.sleepFor(3);
    }
    void waitForInput(Millis) override {}
    void refresh() {
        dirty = true;
        if (!loop.holdPresent()) presentIfDirty();
    }
};

} // namespace

TEST_F(Fixture, ARepaintAskedForInATickComesAfterItsHandlerOrBeforeABlockingWaitAndAddsNothingToTheInterval) {
    SlowPainter painter(clock, loop);
    loop.setEventSource(&painter);
    int presentsInHandler = -1, presentsInBlock = -1;
    Timer t(loop, 10, true);
    t.onTick = [&] {
        log.push_back("t@" + std::to_string(clock.now()));
        painter.refresh();
        presentsInHandler = painter.presents;
        if (log.size() == 3) {
            loop.block([&, end = clock.now() + 20] {
                presentsInBlock = painter.presents;
                return end - clock.now();
            });
        }
    };
    loop.runFor(100);
    loop.setEventSource(nullptr);
    // Each repaint takes 3 ms after its handler, inside the interval; the third tick's
    // repaint comes first in its 20 ms blocking wait.
    EXPECT_EQ(log,
              (std::vector<std::string>{"t@10", "t@20", "t@30", "t@60", "t@70", "t@80", "t@90", "t@100"}));
    EXPECT_EQ(presentsInHandler, painter.presents - 1);
    EXPECT_EQ(presentsInBlock, 3);
    painter.refresh();
    EXPECT_EQ(painter.presents, 9) << "outside a tick the repaint comes at once";
}
