#pragma once
// Steps a running lesson tick by tick on the virtual clock: the time of each tick follows
// from the lesson's start, 250 ms a tick and the click length of every blocking click
// before it, so a click that did not block (or blocked twice) puts every later tick off.
// Also lets a test look at the screen at the moment a command is sent, inside its tick.

#include "tutorial/TutorialFixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tutorial_test {

class TimelineProbe {
public:
    TimelineProbe(Harness& h, platform::Millis start, std::set<int> blockingTicks, platform::Millis clickMs)
        : h_(h), start_(start), blocking_(std::move(blockingTicks)), clickMs_(clickMs) {}

    // When tick k is due.
    platform::Millis due(int k) const {
        auto before = std::count_if(blocking_.begin(), blocking_.end(), [k](int b) { return b < k; });
        return start_ + 250 * k + clickMs_ * before;
    }
    // Runs tick k and returns the commands it sent.
    std::vector<std::string> run(int k) {
        std::size_t mark = h_.mark();
        h_.loop.runUntil(due(k));
        std::vector<std::string> out;
        for (const std::string& t : h_.since(mark))
            if (t != "close zoom") out.push_back(t);
        return out;
    }

private:
    Harness& h_;
    platform::Millis start_;
    std::set<int> blocking_;
    platform::Millis clickMs_;
};

// Calls look(text) for every command sent from now on, while the command is sent; the
// harness goes on recording.
inline void watchCommands(Harness& h, std::function<void(const std::string&)> look) {
    auto record = h.mci.observer;
    h.mci.observer = [record, look](std::string_view text, std::string_view reply, std::uint32_t result) {
        record(text, reply, result);
        look(std::string(text));
    };
}

// Ticks in [from, to].
inline bool within(int k, int from, int to) {
    return k >= from && k <= to;
}

} // namespace tutorial_test
