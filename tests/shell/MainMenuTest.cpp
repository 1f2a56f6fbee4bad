// The main menu: its background music loop, what a press on a hot spot does to it, the
// return from every page, and the roll-over series.

#include "shell/ShellFixture.h"

#include "app/Screens.h"

#include <algorithm>
#include <functional>

namespace shell_test {
namespace {

using platform::pointers::Arrow;
using platform::pointers::Default;
using platform::pointers::Hourglass;

TEST_F(ShellTest, MusicLoopPlaysAtZeroWaitsAndReopensAt43900WithoutPlaying) {
    menu().Show();
    auto start = first(0, "play backwav from 0");
    ASSERT_TRUE(start) << "the load's pass of pending events starts the music";
    EXPECT_TRUE(menu().loaded() && menu().Visible());
    h.run(46000);

    // Every tick asks the position twice; only the reopening tick closes and opens.
    std::size_t close = 0;
    for (std::size_t i = 0; i < h.commands.size(); ++i)
        if (h.commands[i].text == "close backwav") {
            close = i;
            break;
        }
    ASSERT_GT(close, 0u) << "start.wav must be longer than 43900 ms";
    platform::Millis closedAfter = h.commands[close].at - start->at;
    EXPECT_GE(closedAfter, 43900);
    EXPECT_LT(closedAfter, 44000);
    EXPECT_GE(std::atoll(h.commands[close - 1].reply.c_str()), 43900);

    std::size_t played = 0;
    for (std::size_t i = 0; i < close; ++i) {
        const std::string& t = h.commands[i].text;
        if (t.find("backwav") == std::string::npos || t.rfind("Open ", 0) == 0) continue;
        if (t == "play backwav from 0") {
            ++played;
            continue;
        }
        EXPECT_EQ(t, "status backwav position") << "at " << h.commands[i].at;
    }
    EXPECT_EQ(played, 1u) << "nothing plays between the start and the reopening";

    // The reopening tick plays nothing; the next tick finds 0 and plays.
    std::vector<std::string> after = naming(close, "backwav");
    ASSERT_GE(after.size(), 5u);
    EXPECT_EQ(after[0], "close backwav");
    EXPECT_EQ(after[1], openBackwav());
    EXPECT_EQ(after[2], "status backwav position");
    EXPECT_EQ(after[3], "play backwav from 0");
    auto replay = first(close, "play backwav from 0");
    EXPECT_EQ(replay->at - h.commands[close].at, 100);
    EXPECT_EQ(h.commands[close + 2].reply, "0");
}

// A background sound shorter than the loop point plays once: its position stands at its
// end, which is neither 0 nor the threshold, so the loop neither plays nor reopens it.
TEST_F(ShellTest, MusicShorterThanTheLoopPointPlaysOnceAndStaysSilent) {
    h.audio.setLength("start.wav", 3000);
    openMenu();
    h.run(50000);
    EXPECT_EQ(sent(0, "play backwav from 0").size(), 1u);
    EXPECT_TRUE(sent(0, "close backwav").empty());
    EXPECT_EQ(position("backwav"), 3000);
}

// A press released outside its hot spot: the music stops and stays off, no page opens,
// and the press on the games medallion or a tutorial hot spot leaves the hourglass.
class PressReleasedOutside : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(PressReleasedOutside, StopsTheMusicAndOpensNothing) {
    const int n = GetParam();
    openMenu();
    std::size_t mark = h.mark();
    pressAndReleaseElsewhere(hotSpot(n), menuBackground());
    h.run(2000);

    EXPECT_EQ(naming(mark, "backwav"), std::vector<std::string>{"close backwav"});
    EXPECT_FALSE(menu().Timer8().enabled());
    const bool hourglass = n == 5 || n >= 8;
    EXPECT_EQ(menu().MousePointer(), hourglass ? Hourglass : Default);
    for (ui::Form* page : std::initializer_list<ui::Form*>{
             &s().costs1, &s().wheregetorvanta, &s().installscrnsaver, &s().whatsorvanta1, &s().gameslist,
             &s().jargon, &s().credits, &s().TutorialMenu})
        EXPECT_FALSE(page->loaded()) << page->name();

    // A second press closes a name that is no longer open: it does nothing.
    mark = h.mark();
    pressAndReleaseElsewhere(hotSpot(n), menuBackground());
    h.run(500);
    ASSERT_EQ(naming(mark, "backwav"), std::vector<std::string>{"close backwav"});
    EXPECT_NE(h.commands[mark].result, 0u);
    EXPECT_FALSE(first(mark, "play backwav from 0"));
}

INSTANTIATE_TEST_SUITE_P(HotSpots, PressReleasedOutside, ::testing::Range(1, 11));

// The three tutorial hot spots: each press stops the music, each click shows the tutorial
// menu over the main menu.
class TutorialHotSpot : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialHotSpot, ShowsTheTutorialMenu) {
    openMenu();
    std::size_t mark = h.mark();
    clickHotSpot(GetParam());
    EXPECT_TRUE(s().TutorialMenu.loaded() && s().TutorialMenu.Visible());
    EXPECT_EQ(h.since(mark).front(), "close backwav");
    EXPECT_FALSE(menu().Timer8().enabled());
    EXPECT_TRUE(menu().loaded());
}

INSTANTIATE_TEST_SUITE_P(HotSpots, TutorialHotSpot, ::testing::Values(8, 9, 10));

// Every page's load opens and plays the drone over the centred page; its return gives the
// menu its music back from the beginning at the first tick of Timer8.
class PageReturn : public ShellTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageReturn, OpensWithTheDroneAndHandsBackTheMusicWithin100ms) {
    const PageCase& c = GetParam();
    openMenu();
    std::size_t mark = h.mark();
    clickHotSpot(c.hotSpot);
    ui::Form& page = c.page(s());
    ASSERT_TRUE(page.loaded());
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(h.display.topmost()->name(), c.name);
    EXPECT_EQ(page.Left(), (page.ScreenWidth() - 9600) / 2);
    EXPECT_EQ(page.Top(), (page.ScreenHeight() - 7200) / 2);
    EXPECT_EQ(page.Width(), 9600);
    std::vector<std::string> load{"close backwav", openDrone(), "play drone from 0"};
    EXPECT_EQ(h.since(mark), load);

    h.run(1500);
    EXPECT_FALSE(first(mark, "play backwav from 0")) << "the menu's music stays off under a page";
    mark = h.mark();
    click(c.returnButton(s()));
    platform::Millis returned = h.now();
    h.run(300);

    EXPECT_FALSE(page.loaded());
    EXPECT_TRUE(first(mark, "close drone"));
    auto reopened = first(mark, openBackwav());
    auto replayed = first(mark, "play backwav from 0");
    ASSERT_TRUE(reopened && replayed);
    EXPECT_EQ(reopened->result, 0u);
    EXPECT_LE(replayed->at - returned, 100);
    EXPECT_TRUE(menu().Timer8().enabled());
    EXPECT_EQ(h.display.topmost()->name(), "mainmenu");
    if (c.hotSpot == 5) {
        EXPECT_EQ(menu().MousePointer(), Arrow);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageReturn, ::testing::ValuesIn(kPages), pageName);

// ---- roll-overs

// Each mouse-move rule, read off the table of rules: which images it clears, which picture
// it puts in, which series timers it switches on and off. Every image starts out showing a
// marker picture, and the timers start all on and then all off, so that an image or a timer
// a rule leaves alone shows as left alone.
struct RollOverRule {
    const char* over;
    int image; // 0: the menu's bare background
    std::vector<int> cleared;
    int putInto; // 0: no picture put in
    std::vector<int> timersOn, timersOff;
    friend void PrintTo(const RollOverRule& r, std::ostream* os) { *os << r.over; }
};

class RollOverRules : public ShellTest, public ::testing::WithParamInterface<RollOverRule> {};

TEST_P(RollOverRules, ClearPutAndSwitchAsTheTableSays) {
    const RollOverRule& r = GetParam();
    openMenu();
    const platform::Picture marker = menu().WhatPics.frames[1];
    ASSERT_TRUE(marker);
    platform::Point at = r.image ? Harness::centre(hotSpot(r.image)) : menuBackground();
    for (bool timersBefore : {true, false}) {
        SCOPED_TRACE(timersBefore ? "timers on before" : "timers off before");
        for (int n = 1; n <= 10; ++n)
            hotSpot(n).setPicture(marker);
        for (int n = 1; n <= 7; ++n)
            menu().ui().seriesTimer(n).setEnabled(timersBefore);
        h.move(at.x, at.y);
        h.run(1);
        at.x += 1; // the next round's move is a move again

        for (int n = 1; n <= 10; ++n) {
            const bool cleared = std::find(r.cleared.begin(), r.cleared.end(), n) != r.cleared.end();
            const platform::Picture& shown = hotSpot(n).picture();
            if (n == r.putInto)
                EXPECT_EQ(shown, n == 9 ? menu().PicHilite : menu().PicQuitAct) << "Image" << n;
            else if (cleared)
                EXPECT_FALSE(shown) << "Image" << n;
            else
                EXPECT_EQ(shown, marker) << "Image" << n << " is left alone";
        }
        if (r.putInto) {
            EXPECT_TRUE(hotSpot(r.putInto).picture());
        }
        for (int n = 1; n <= 7; ++n) {
            bool expected = timersBefore;
            if (std::find(r.timersOn.begin(), r.timersOn.end(), n) != r.timersOn.end()) expected = true;
            if (std::find(r.timersOff.begin(), r.timersOff.end(), n) != r.timersOff.end()) expected = false;
            EXPECT_EQ(menu().ui().seriesTimer(n).enabled(), expected) << "Timer" << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RollOverRules,
    ::testing::Values(RollOverRule{"Image1", 1, {2, 3, 4, 5, 6, 7, 8, 9}, 0, {1}, {2, 3, 4, 5, 6, 7}},
                      RollOverRule{"Image2", 2, {1, 3, 4, 5, 6, 7, 8, 9}, 0, {2}, {1, 3, 4, 5, 6, 7}},
                      RollOverRule{"Image3", 3, {1, 2, 4, 5, 6, 7, 8, 9}, 0, {3}, {1, 2, 4, 5, 6, 7}},
                      RollOverRule{"Image4", 4, {1, 2, 3, 5, 6, 7, 8, 9}, 0, {4}, {1, 2, 3, 5, 6, 7}},
                      RollOverRule{"Image5", 5, {1, 2, 3, 4, 6, 7, 8, 9}, 0, {5}, {1, 2, 3, 4, 6, 7}},
                      RollOverRule{"Image6", 6, {1, 2, 3, 4, 5, 7, 8, 9}, 0, {6}, {1, 2, 3, 4, 5, 7}},
                      RollOverRule{"Image7", 7, {1, 2, 3, 4, 6, 8}, 7, {}, {}},
                      RollOverRule{"Image8", 8, {1, 2, 3, 4, 5, 6, 7}, 9, {7}, {1, 2, 3, 4, 5, 6}},
                      RollOverRule{"Image9", 9, {1, 2, 3, 4, 5, 6, 7}, 9, {7}, {1, 2, 3, 4, 5, 6}},
                      RollOverRule{"Image10", 10, {1, 2, 3, 4, 5, 6, 7}, 9, {7}, {1, 2, 3, 4, 5, 6}},
                      RollOverRule{"Picture1", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}, {1, 2, 3, 4, 5, 6, 7}}),
    [](const ::testing::TestParamInfo<RollOverRule>& named) { return std::string(named.param.over); });

TEST_F(ShellTest, FirstRollOverShowsFrameTwoAndASeriesResumesWhereItStopped) {
    openMenu();
    shell::PictureSeries& costs = menu().CostsPics;
    ASSERT_TRUE(costs.frames[2] && costs.frames[5]);
    EXPECT_EQ(costs.FrameIndex, 1) << "Timer1 ticked once in the load's pass of pending events";
    EXPECT_FALSE(hotSpot(1).picture());

    h.moveTo(hotSpot(1));
    h.run(1);
    EXPECT_FALSE(hotSpot(1).picture()) << "nothing until the first tick";
    h.run(50);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[2]);
    h.run(100);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[4]);

    moveToBackground();
    EXPECT_FALSE(hotSpot(1).picture());
    h.run(500);
    EXPECT_EQ(costs.FrameIndex, 4);

    h.moveTo(hotSpot(1));
    h.run(51);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[5]);
}

// Without the greeting the load reaches its pass of pending events before any series timer
// is due: no tick there, so the first roll-over begins with frame 1.
class WithoutGreeting : public ShellTest {
protected:
    WithoutGreeting() : ShellTest({"res/speech/swg.wav"}) {}
};

TEST_F(WithoutGreeting, FirstRollOverBeginsWithFrameOne) {
    openMenu();
    shell::PictureSeries& costs = menu().CostsPics;
    EXPECT_EQ(costs.FrameIndex, 0);
    EXPECT_TRUE(first(0, "play backwav from 0")) << "Timer8 starts the music at its first tick instead";
    h.moveTo(hotSpot(1));
    h.run(51);
    ASSERT_TRUE(costs.frames[1]);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[1]);
}

TEST_F(ShellTest, WhatIsSeriesCyclesThroughItsThreeFrames) {
    openMenu();
    shell::PictureSeries& what = menu().WhatPics;
    ASSERT_TRUE(what.frames[1] && what.frames[2] && what.frames[3]);
    h.moveTo(hotSpot(4));
    h.run(1);
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        h.run(50);
        for (int f = 1; f <= 3; ++f)
            if (hotSpot(4).picture() == what.frames[static_cast<std::size_t>(f)]) shown.push_back(f);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
}

TEST_F(ShellTest, MovingBetweenMedallionsClearsTheFirstAndKeepsItsCounter) {
    openMenu();
    h.moveTo(hotSpot(2));
    h.run(151);
    std::int16_t where = menu().WherePics.FrameIndex;
    ASSERT_TRUE(hotSpot(2).picture());
    h.moveTo(hotSpot(6));
    h.run(1);
    EXPECT_FALSE(hotSpot(2).picture());
    EXPECT_FALSE(menu().ui().Timer2.enabled());
    EXPECT_TRUE(menu().ui().Timer6.enabled());
    h.run(200);
    EXPECT_EQ(menu().WherePics.FrameIndex, where);
    EXPECT_EQ(hotSpot(6).picture(),
              menu().JargonPics.frames[static_cast<std::size_t>(menu().JargonPics.FrameIndex)]);
}

TEST_F(ShellTest, TutorialHotSpotsLightTheTitleArcAndAnimateTheBand) {
    openMenu();
    ASSERT_TRUE(menu().PicHilite);
    for (int n : {8, 9, 10}) {
        SCOPED_TRACE(n);
        moveToBackground();
        h.moveTo(hotSpot(n));
        h.run(51);
        EXPECT_EQ(hotSpot(9).picture(), menu().PicHilite);
        EXPECT_TRUE(hotSpot(8).picture());
        EXPECT_FALSE(hotSpot(10).picture());
        EXPECT_TRUE(menu().ui().Timer7.enabled());
    }
}

// The quit rule clears neither Image5 nor Image9 and switches no timer: a series reached
// without a move over the background goes on beside the lit quit button.
TEST_F(ShellTest, QuitRuleLeavesTheRunningSeriesAndTheHighlight) {
    openMenu();
    h.moveTo(hotSpot(5));
    h.run(101);
    h.moveTo(hotSpot(7));
    h.run(1);
    ASSERT_TRUE(hotSpot(7).picture()) << "the lit quit button";
    EXPECT_NE(hotSpot(7).picture(), menu().PicHilite);
    EXPECT_TRUE(hotSpot(5).picture()) << "the games image is not even cleared";
    EXPECT_TRUE(menu().ui().Timer5.enabled());
    std::int16_t games = menu().GamesPics.FrameIndex;
    h.run(50);
    EXPECT_EQ(menu().GamesPics.FrameIndex, games % 23 + 1);
    EXPECT_EQ(hotSpot(5).picture(), menu().GamesPics.frames[static_cast<std::size_t>(games % 23 + 1)]);

    h.moveTo(hotSpot(8));
    h.run(51);
    h.moveTo(hotSpot(7));
    h.run(1);
    EXPECT_EQ(hotSpot(9).picture(), menu().PicHilite);
    EXPECT_FALSE(hotSpot(8).picture()) << "cleared by the quit rule";
    h.run(50);
    EXPECT_TRUE(hotSpot(8).picture()) << "Timer7 puts its next frame back";
    EXPECT_TRUE(hotSpot(7).picture());

    moveToBackground();
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(hotSpot(n).picture()) << n;
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(menu().ui().seriesTimer(n).enabled()) << n;
}

} // namespace
} // namespace shell_test
