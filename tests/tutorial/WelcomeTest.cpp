// The welcome lesson: its timeline at the ticks of its table, the accept click that holds the
// lesson while it sounds, the hand-over to the news page, and the missing activation handler.

#include "tutorial/TutorialFixture.h"

#include "tutorial/Welcome.h"

namespace tutorial_test {
namespace {

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class WelcomeTest : public WelcomeChainTest {};

TEST_F(WelcomeTest, RunsItsTableAndHandsOverToTheNewsPageOnlyAfterTheAcceptClick) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(5);
    auto& screen = s().welcome;
    ASSERT_TRUE(screen.Visible());

    // Samples ticks 50 to 57: off at 50, on at 51 and 52, off at 53 and 54, on from 55. This also
    // moves the clock to tick 57, where the accept click sounds.
    EXPECT_EQ(blink(start, 51, screen.ui().Image1, kAcceptColour), kBlinkStays);
    const platform::Millis handOver = 59 * kTick + kClickMs; // the ticks after the click come later
    h.loop.runUntil(start + handOver);
    EXPECT_EQ(log(mark, start), (Log{{0, clickPath()},
                                     {0, open("\\res\\wav\\slicclik.wav", "click")},
                                     {0, open("\\res\\speech\\welcome.wav", "welwav")},
                                     {0, open("\\res\\speech\\shows.wav", "shows")},
                                     {1 * kTick, "play welwav from 0"},
                                     {16 * kTick, "play shows from 0"},
                                     {57 * kTick + kClickMs, "play click from 0 wait"},
                                     {handOver, open("\\res\\wav\\slicclik.wav", "click1")},
                                     {handOver, open("\\res\\speech\\headline.wav", "headline")},
                                     {handOver, "close click"},
                                     {handOver, "close welwav"},
                                     {handOver, "close shows"}}));
    // Twelve is the length of the list above. Opening a file under an alias still in use would
    // give a result other than 0, and click1 and headline are opened while click, welwav and shows
    // are still open.
    EXPECT_EQ(results(mark), std::vector<std::uint32_t>(12, 0u)) << "no alias is shared at the hand-over";
    // The sound begins at tick 57, although its command is logged a click's length later, when the
    // blocking play returns.
    EXPECT_TRUE(heardAt("slicclik.wav", start + 57 * kTick));
    EXPECT_TRUE(heardAt("shows.wav", start + 16 * kTick)) << "whether or not the first speech has ended";
    EXPECT_FALSE(screen.loaded());
    EXPECT_TRUE(s().News.Visible());
    EXPECT_EQ(h.display.topmost(), &s().News.ui().window);
}

TEST_F(WelcomeTest, ActivatingItAgainChangesNothingInItsTimeline) {
    openBoth();
    const platform::Millis start = clickButton(5);
    h.loop.runUntil(start + 20 * kTick + 100);
    auto& screen = s().welcome;
    std::size_t mark = h.mark();

    h.clickAt(mainMenuStrip());
    ASSERT_EQ(h.display.active(), &s().mainmenu.ui().window);
    h.clickAt(screen.ui().Picture1);
    ASSERT_EQ(h.display.active(), &screen.ui().window);
    EXPECT_EQ(screen.StepCount, 20);

    h.loop.runUntil(start + 59 * kTick + kClickMs);
    EXPECT_TRUE(sent(mark, "play welwav from 0").empty());
    EXPECT_TRUE(sent(mark, "play shows from 0").empty());
    auto end = first(mark, "close shows");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->at, start + 59 * kTick + kClickMs);
}

} // namespace
} // namespace tutorial_test
