// The news page at the end of the welcome lesson: the explanation with its trailing blank, the
// OK target, the click that holds the page while it sounds, the close that cuts the speech off.

#include "tutorial/TutorialFixture.h"

#include "tutorial/News.h"

namespace tutorial_test {
namespace {

class NewsTest : public WelcomeChainTest {};

TEST_F(NewsTest, PlaysItsExplanationBlinksOnOkAndEndsTheLessonAfterTheClick) {
    openBoth();
    const platform::Millis start = clickButton(5) + 59 * kTick + kClickMs;
    h.loop.runUntil(start);
    auto& page = s().News;
    ASSERT_TRUE(page.Visible());
    std::size_t mark = h.mark();

    EXPECT_EQ(blink(start, 24, page.ui().Image1, kOk21Colour), kBlinkStays);
    h.loop.runUntil(start + 31 * kTick + kClickMs);
    const platform::Millis end = 31 * kTick + kClickMs;
    EXPECT_EQ(log(mark, start), (Log{{1 * kTick, "play headline from 0 "},
                                     {30 * kTick + kClickMs, "play click1 from 0 wait"},
                                     {end, "close headline"},
                                     {end, "close click1"}}));
    EXPECT_TRUE(heardAt("headline.wav", start + kTick));
    EXPECT_TRUE(heardAt("slicclik.wav", start + 30 * kTick));
    EXPECT_FALSE(page.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window) << "the lesson ends with the menu in view";
    EXPECT_EQ(menu().ButtonState[5], 2);
}

TEST_F(NewsTest, ASpeechStillPlayingSoundsWithTheClickAndIsCutOffAtTheClose) {
    openBoth();
    h.audio.setLength("headline.wav", 20000);
    s().News.Show();
    const platform::Millis start = h.now();
    h.loop.runUntil(start + 30 * kTick);
    EXPECT_TRUE(heardAt("slicclik.wav", start + 30 * kTick));
    EXPECT_FALSE(stoppedAt("headline.wav", start + 30 * kTick));
    h.loop.runUntil(start + 31 * kTick + kClickMs);
    EXPECT_FALSE(s().News.loaded());
    EXPECT_TRUE(stoppedAt("headline.wav", start + 31 * kTick + kClickMs));
}

} // namespace
} // namespace tutorial_test
