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
    // The order in which the unload closes the aliases. One test compares it entry by entry at
    // tick 100, the other takes it as the first three commands after a button press.
    const std::vector<std::string> kCloses{"close click", "close help", "close web"};
};

TEST_F(HelpTest, RunsItsTimelineTickByTickWithoutAPauseAndClosesItselfAtTick100) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis shown = clickButton(kHelpButton);
    Help1& l = lesson();
    // The press sends the click by path first, then the load opens its three aliases. The exact
    // match also shows that nothing is played before tick 1.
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
    // Kept from straight after the load, so that ticks 0 to 24 can be told from the help page that
    // takes its place at tick 25.
    const platform::Picture board = l.ui().Picture1.picture();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board, l.PicHelpPage);

    const std::map<int, std::vector<std::string>> table{{1, {"play help from 0"}}, {47, {"play web from 0"}}};
    auto& c = l.ui();
    LessonTicks ticks(*this, l, shown);
    // k = 0 checks what the load left, before the clock moves. Tick 100 stays outside the loop
    // because the lesson unloads in it.
    for (int k = 0; k <= 99; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        if (k > 0) {
            auto it = table.find(k);
            // A tick missing from the table must send nothing, so a stray command fails under its
            // own tick number.
            EXPECT_EQ(ticks.texts(k), it == table.end() ? std::vector<std::string>{} : it->second);
        }
        // On at 18 and 19, off at 20 and 21, on at 22 and 23, then empty from 24, one tick before
        // the help page.
        const bool target = (k >= 18 && k <= 19) || (k >= 22 && k <= 23);
        EXPECT_EQ(c.Image1.picture(), target ? l.PicTarget : nullptr);
        EXPECT_EQ(c.Picture1.picture(), k >= 25 ? l.PicHelpPage : board);
        EXPECT_EQ(c.Image2.picture(), k >= 48 ? l.PicHelpDetail : nullptr);
    }
    // The step count is checked as 99 just before this tick; the check after it is skipped because
    // the lesson is no longer loaded.
    std::vector<SentCommand> last = ticks.to(100);
    ASSERT_EQ(last.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(last[i].text, kCloses[i]);
        EXPECT_EQ(last[i].result, 0u) << "click, help and web are open until the unload";
    }
    EXPECT_EQ(h.now(), shown + 100 * 250);
    EXPECT_FALSE(l.loaded());
    // The button's own click is not later than shown, so the time test leaves it out and still
    // catches a play of the lesson's alias.
    for (const auto& e : h.audio.log)
        EXPECT_FALSE(e.at > shown && e.file == "slicclik.wav") << "no click is heard";
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
}

} // namespace
} // namespace tutorial_test
