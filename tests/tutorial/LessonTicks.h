#pragma once
// Runs a lesson screen tick by tick on the virtual clock from the moment it was shown: tick
// k is due 250 ms after the previous tick's handler ended, so each blocking click before it
// moves it on by the click's length. Each step returns the commands that tick's handler sent
// (the open tutorial menu's own "close zoom" left out) and checks that the tick came on time.

#include "tutorial/TutorialFixture.h"

#include "tutorial/Lesson.h"

#include <set>

namespace tutorial_test {

class LessonTicks {
public:
    LessonTicks(Tutorial& t, tutorial::Lesson& lesson, platform::Millis shown, std::set<int> blocking = {},
                platform::Millis clickMs = kClickMs)
        : t_(t), lesson_(lesson), shown_(shown), blocking_(std::move(blocking)), clickMs_(clickMs) {}

    platform::Millis due(int k) const {
        platform::Millis at = shown_ + 250 * static_cast<platform::Millis>(k);
        for (int b : blocking_)
            if (b < k) at += clickMs_;
        return at;
    }

    // Runs up to tick k (the next one or a later one) and returns the commands of tick k.
    std::vector<SentCommand> to(int k) {
        t_.h.loop.runUntil(due(k) - 1);
        EXPECT_EQ(lesson_.StepCount, k - 1) << "before tick " << k;
        std::size_t mark = t_.h.mark();
        t_.h.loop.runUntil(due(k));
        std::vector<SentCommand> out = t_.lessonSent(mark);
        if (lesson_.loaded()) {
            EXPECT_EQ(lesson_.StepCount, k) << "at tick " << k;
        }
        return out;
    }
    std::vector<std::string> texts(int k) { return Tutorial::texts(to(k)); }

private:
    Tutorial& t_;
    tutorial::Lesson& lesson_;
    platform::Millis shown_;
    std::set<int> blocking_;
    platform::Millis clickMs_;
};

} // namespace tutorial_test
