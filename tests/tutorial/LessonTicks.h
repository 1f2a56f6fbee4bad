#pragma once
// Runs a lesson screen tick by tick on the virtual clock from the moment it was shown: tick
// k is due 250 ms after the previous tick's handler ended, so each blocking click before it
// moves it on by the click's length, and a click that did not block (or blocked twice) puts
// every later tick off. Each step returns the commands sent since the step before (the open
// tutorial menu's own "close zoom" left out). Given the lesson, a step returns those of tick
// k alone and checks that the tick came on time.

#include "tutorial/TutorialFixture.h"

#include "tutorial/Lesson.h"

#include <initializer_list>
#include <set>
#include <utility>

namespace tutorial_test {

class LessonTicks {
public:
    LessonTicks(Tutorial& t, platform::Millis shown, std::set<int> blocking = {},
                platform::Millis clickMs = kClickMs)
        : t_(t), shown_(shown), blocking_(std::move(blocking)), clickMs_(clickMs) {}
    LessonTicks(Tutorial& t, tutorial::Lesson& lesson, platform::Millis shown, std::set<int> blocking = {},
                platform::Millis clickMs = kClickMs)
        : LessonTicks(t, shown, std::move(blocking), clickMs) {
        lesson_ = &lesson;
    }

    platform::Millis due(int k) const {
        platform::Millis at = shown_ + kTick * static_cast<platform::Millis>(k);
        for (int b : blocking_)
            if (b < k) at += clickMs_;
        return at;
    }

    // Runs up to tick k (the next one or a later one).
    std::vector<SentCommand> to(int k) {
        if (lesson_) {
            t_.h.loop.runUntil(due(k) - 1);
            EXPECT_EQ(lesson_->StepCount, k - 1) << "before tick " << k;
        }
        std::vector<SentCommand> out = t_.until(due(k));
        if (lesson_ && lesson_->loaded()) {
            EXPECT_EQ(lesson_->StepCount, k) << "at tick " << k;
        }
        return out;
    }
    std::vector<std::string> texts(int k) { return Tutorial::texts(to(k)); }

private:
    Tutorial& t_;
    tutorial::Lesson* lesson_ = nullptr;
    platform::Millis shown_;
    std::set<int> blocking_;
    platform::Millis clickMs_;
};

// Tick k lies in [from, to].
inline bool within(int k, int from, int to) {
    return k >= from && k <= to;
}
// Tick k lies in one of the spans [from, to].
inline bool within(int k, std::initializer_list<std::pair<int, int>> spans) {
    for (auto [from, to] : spans)
        if (within(k, from, to)) return true;
    return false;
}

} // namespace tutorial_test
