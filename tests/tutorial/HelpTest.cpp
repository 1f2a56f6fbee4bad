// The help lesson: the timeline tick by tick with no pause, the four-step help target that
// ends empty before the help page comes up without a click, the click alias held and never
// played, and the lesson stopped or restarted from the tutorial menu.

#include "tutorial/LessonTicks.h"

#include "tutorial/Help1.h"

#include <map>

namespace tutorial_test {
namespace {

using tutorial::Help1;

constexpr int kHelpButton = 14;

class HelpTest : public TutorialTest {
protected:
    Help1& lesson() { return s().Help1; }
    const std::vector<std::string> kCloses{"close click", "close help", "close web"};
};

TEST_F(HelpTest, RunsItsTimelineTickByTickWithoutAPauseAndClosesItselfAtTick100) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis shown = clickButton(kHelpButton);
    Help1& l = lesson();
    EXPECT_EQ(lessonCommands(mark), (std::vector<std::string>{
                                        clickPath(),
                                        open("\\res\\wav\\slicclik.wav", "click"),
                                        open("\\res\\speech\\help.wav", "help"),
                                        open("\\res\\speech\\web.wav", "web"),
                                    }));
    ASSERT_TRUE(l.Visible());
    EXPECT_EQ(l.Top(), 2145 + 675);
    EXPECT_EQ(l.Left(), 2887 + 1860);
    for (const platform::Picture* p : {&l.PicHelpPage, &l.PicTarget, &l.PicHelpDetail})
        ASSERT_NE(*p, nullptr);
    EXPECT_EQ(l.PicBlank, nullptr);
    const platform::Picture board = l.ui().Picture1.picture();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board, l.PicHelpPage);

    const std::map<int, std::vector<std::string>> table{{1, {"play help from 0"}}, {47, {"play web from 0"}}};
    auto& c = l.ui();
    LessonTicks ticks(*this, l, shown);
    for (int k = 0; k <= 99; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        if (k > 0) {
            auto it = table.find(k);
            EXPECT_EQ(ticks.texts(k), it == table.end() ? std::vector<std::string>{} : it->second);
        }
        const bool target = (k >= 18 && k <= 19) || (k >= 22 && k <= 23);
        EXPECT_EQ(c.Image1.picture(), target ? l.PicTarget : nullptr);
        EXPECT_EQ(c.Picture1.picture(), k >= 25 ? l.PicHelpPage : board);
        EXPECT_EQ(c.Image2.picture(), k >= 48 ? l.PicHelpDetail : nullptr);
    }
    std::vector<SentCommand> last = ticks.to(100);
    ASSERT_EQ(last.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(last[i].text, kCloses[i]);
        EXPECT_EQ(last[i].result, 0u) << "click, help and web are open until the unload";
    }
    EXPECT_EQ(h.now(), shown + 100 * 250);
    EXPECT_FALSE(l.loaded());
    for (const auto& e : h.audio.log)
        EXPECT_FALSE(e.at > shown && e.file == "slicclik.wav") << "no click is heard";
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
}

// A lesson button at any tick closes it at once; its own button, during the lesson or after
// it, starts it over from tick 1 with the notice board in Picture1 and the images empty.
TEST_F(HelpTest, ALessonButtonStopsItAndItsOwnButtonStartsItOver) {
    struct Case {
        int tick, button;
    };
    for (const Case& c :
         {Case{30, 13}, Case{50, kHelpButton}, Case{99, kHelpButton}, Case{101, kHelpButton}}) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " at tick " + std::to_string(c.tick));
        Tutorial t;
        t.h.audio.setLength("web.wav", 20000);
        t.openBoth();
        Help1& l = t.s().Help1;
        LessonTicks ticks(t, l, t.clickButton(kHelpButton));
        const platform::Picture board = l.ui().Picture1.picture();
        ticks.to(c.tick);
        std::size_t mark = t.h.mark();
        const platform::Millis pressed = t.h.now();
        const platform::Millis again = t.clickButton(c.button);
        std::vector<std::string> sent = t.lessonCommands(mark);
        const bool ended = c.tick > 100;
        ASSERT_GE(sent.size(), 3u);
        if (ended) {
            EXPECT_EQ(sent.front(), t.clickPath()) << "nothing is left to close";
        } else {
            EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3), kCloses);
        }
        EXPECT_EQ(t.stoppedAt("web.wav", pressed), c.tick >= 47 && !ended)
            << "the speech stops with the close";
        if (c.button != kHelpButton) {
            EXPECT_FALSE(l.loaded());
            continue;
        }
        ASSERT_TRUE(l.Visible());
        EXPECT_EQ(l.StepCount, 0);
        EXPECT_EQ(l.ui().Picture1.picture(), board);
        EXPECT_EQ(l.ui().Image1.picture(), nullptr);
        EXPECT_EQ(l.ui().Image2.picture(), nullptr);
        LessonTicks fresh(t, l, again);
        EXPECT_EQ(fresh.texts(1), std::vector<std::string>{"play help from 0"});
        fresh.to(25);
        EXPECT_EQ(l.ui().Picture1.picture(), l.PicHelpPage);
    }
}

} // namespace
} // namespace tutorial_test
