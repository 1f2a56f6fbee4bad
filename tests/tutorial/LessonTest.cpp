// The lesson framework: placement over the tutorial menu, the three click-sound forms and
// the pace of the timeline around blocking sounds, a screen closed inside its own tick,
// and every lesson chain of the table played through from its button.

#include "tutorial/TutorialFixture.h"

#include "support/TestNames.h"
#include "tutorial/LessonScreenTable.h"

#include "tutorial/Lesson.h"
#include "tutorial/LessonScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace tutorial_test {
namespace {

// The base is built before the members, so Picture1 exists when the labels name it as their
// parent. Label1 has a caption from the design, which lets a test tell a fresh load from a changed
// label.
struct ProbeControls : tutorial::LessonControls {
    static constexpr const char* kPicture = "setup";
    ProbeControls(platform::Platform& sys, std::string name)
        : LessonControls(sys, std::move(name), Border::None) {}
    platform::Label Label1{Picture1, 100, 100, 1000, 200, "design"};
    platform::Label Label2{Picture1, 100, 400, 1000, 200};
};

// Bordered and without a built-in picture: its load puts one into Picture1.
struct BareControls : tutorial::LessonControls {
    static constexpr const char* kPicture = nullptr;
    BareControls(platform::Platform& sys, std::string name)
        : LessonControls(sys, std::move(name), Border::Single) {}
};

// A lesson whose load, unload and timeline the test writes.
template <class C> class ProbeOf final : public tutorial::LessonScreen<C> {
public:
    // The same offsets, 640 down and 1830 across, that the placement test expects of setup.
    ProbeOf(app::Screens& s, platform::Platform& sys, std::string name)
        : tutorial::LessonScreen<C>(s, sys, std::move(name), 640, 1830) {}
    // Both hooks may stay empty; they are tested before each call, so a test sets just what it
    // needs before it shows the probe.
    std::function<void(ProbeOf&)> load, unload;
    std::function<tutorial::Timeline(ProbeOf&, C&)> script;
    using tutorial::Lesson::Beginnings;
    using tutorial::Lesson::OpenMedia;
    using tutorial::Lesson::TypePassword;
    using tutorial::Lesson::TypeText;

private:
    // The hook runs before PlaceLesson, so a picture it puts into Picture1 is there by the time
    // the screen is placed and shown.
    void Form_Load() override {
        this->StepCount = 0;
        if (load) load(*this);
        this->PlaceLesson();
        this->Show();
    }
    // The timer stops before the hook runs. The hook may show another screen, and this lesson must
    // not tick on while it does.
    void Form_Unload() override {
        this->ui().Timer1.setEnabled(false);
        if (unload) unload(*this);
    }
    // Without a script the timeline is empty, yet the ticks are still counted: the hand-over test
    // below reads a step count of 1 from such a probe.
    tutorial::Timeline Steps(C& c) override { return script ? script(*this, c) : tutorial::Timeline{}; }
};
using Probe = ProbeOf<ProbeControls>;

TEST_F(TutorialTest, BlockingClicksLengthenTheTimelineAndSkipNoStep) {
    openBoth();
    Probe p(s(), h.sys, "probe");
    std::vector<std::pair<int, platform::Millis>> ticks;
    p.load = [](Probe& self) { self.OpenMedia("\\res\\wav\\slicclik.wav", "click"); };
    p.script = [&](Probe& self, ProbeControls&) -> tutorial::Timeline {
        // The step runs long after record has returned, so k is copied into it. Each record is
        // listed ahead of the sound of its tick and so notes the time before that sound can block.
        auto record = [&](int k) { return tutorial::Row(k, [&, k] { ticks.emplace_back(k, h.now()); }); };
        return {
            record(1), record(2),  {2, [&self] { self.SendMci("play click from 0 wait"); }},
            record(3), record(4),  {4, [&self] { self.SendMci("play nothere from 0 wait"); }},
            record(5), record(6),  {6, [&self] { self.PlayClick(); }},
            record(7), record(8),  {8, [&self] { self.SendMci("play click from 0"); }},
            record(9), record(10),
        };
    };
    p.Show();
    const platform::Millis start = h.now();
    // The last tick falls at 3100 ms, so 4000 ms leaves room for all ten.
    h.run(4000);

    // An alias play with wait and the click by path hold the thread for the click's
    // length; a wait play of an alias not open and a play without wait do not.
    const platform::Millis expected[] = {250, 500, 1050, 1300, 1550, 1800, 2350, 2600, 2850, 3100};
    ASSERT_EQ(ticks.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(ticks[k - 1].first, k);
        // Tick 2 comes at 500 and blocks for 300, so tick 3 comes at 500 + 300 + 250 = 1050. Tick
        // 6 at 1800 moves tick 7 to 2350 in the same way, while ticks 5 and 9 follow 4 and 8 by
        // the plain 250.
        EXPECT_EQ(ticks[k - 1].second - start, expected[k - 1]) << "tick " << k;
    }
    p.Unload();
}

TEST_F(TutorialTest, AScreenClosedByItsSuccessorsLoadRunsNoMoreOfItsTick) {
    openBoth();
    Probe a(s(), h.sys, "probeA"), b(s(), h.sys, "probeB");
    std::vector<std::string> ran;
    // This unloads a from inside one of a's own steps, while the remaining steps of that tick
    // still wait their turn.
    b.load = [&a](Probe&) { a.Unload(); };
    b.script = [](Probe&, ProbeControls&) -> tutorial::Timeline { return {}; };
    a.script = [&](Probe& self, ProbeControls& c) -> tutorial::Timeline {
        return {
            {1, [&] { ran.push_back("first"); }},
            {1, [&] { c.Label1.setCaption("typed"); }},
            {1,
             [&] {
                 b.Show();
                 // By now b's load has closed this screen, so this is a second Unload of the same
                 // screen; it must leave it unloaded.
                 self.Unload();
             }},
            {1,
             [&] {
                 // Neither this step nor the one of tick 2 may run: the first would touch the
                 // controls of a closed screen, and either would add an entry to ran.
                 ran.push_back("after the close");
                 self.ui().Label1.setCaption("reloaded");
             }},
            {2, [&] { ran.push_back("next tick"); }},
        };
    };
    a.Show();
    // Four tick lengths, enough for tick 2 at 500 ms to show itself if the timer were still
    // running.
    h.run(1000);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(b.Visible());
    a.Show();
    // Read before the new tick 1 can set the caption again, so neither "typed" nor "reloaded" may
    // be left from the first run.
    EXPECT_EQ(a.ui().Label1.caption(), "design") << "a new load starts from the design";
    a.Unload();
    b.Unload();
}

TEST_F(TutorialTest, AnUnloadThatShowsTheNextScreenHandsOverOnEveryClose) {
    openBoth();
    Probe a(s(), h.sys, "probeA"), b(s(), h.sys, "probeB");
    // The hand-over sits in the unload and not in a step, so it happens whoever closes the screen:
    // its own tick 3 or a caller.
    a.unload = [&b](Probe&) { b.Show(); };
    a.script = [](Probe& self, ProbeControls&) -> tutorial::Timeline {
        return {{3, [&self] { self.Unload(); }}};
    };
    a.Show();
    h.run(1100);
    EXPECT_FALSE(a.loaded());
    ASSERT_TRUE(b.Visible());
    EXPECT_EQ(h.display.topmost(), &b.ui().window);
    // b is shown at 750 ms, so its tick 1 comes at 1000 and its tick 2 would come at 1250, after
    // the 1100 ms run here.
    EXPECT_EQ(b.StepCount, 1) << "shown at a's tick 3, 750 ms after a's load";

    // b has to be closed first, or its being visible below would prove nothing about the second
    // hand-over.
    b.Unload();
    a.Show();
    a.Unload(); // closed from outside, as the tutorial menu closes it
    EXPECT_TRUE(b.Visible());
    b.Unload();
}

TEST_F(TutorialTest, AScreenWithoutABuiltInPictureTakesTheOneItsLoadPutsIntoPicture1) {
    openBoth();
    ProbeOf<BareControls> p(s(), h.sys, "bare");
    platform::Picture back;
    p.load = [&back](ProbeOf<BareControls>& self) {
        back = self.LoadPicture(self.ResPath("\\res\\target\\tgame1.bmp"));
        self.ui().Picture1.setPicture(back);
    };
    p.Show();
    // The picture is 65 pixels square and the single border adds one pixel on each side: 67 pixels
    // at 15 units each make 1005.
    EXPECT_EQ(p.Width(), (65 + 2) * 15.0);
    EXPECT_EQ(p.Height(), (65 + 2) * 15.0);
    platform::Rect r = h.pixelRect(p);
    // One pixel in from the corner is past the border, so this is the first pixel of the picture
    // itself.
    EXPECT_EQ(rgbAt({r.x + 1, r.y + 1}), kTargetGameColour);
    p.Unload();
}

TEST_F(TutorialTest, TypingGrowsOneCharacterATickAndAPasswordOneStarEveryTwo) {
    openBoth();
    Probe p(s(), h.sys, "probe");
    p.script = [](Probe&, ProbeControls& c) -> tutorial::Timeline {
        return {
            Probe::TypeText(c.Label1, 10, Probe::Beginnings("QUARTZLING")),
            Probe::TypePassword(c.Label2, 6, 8),
        };
    };
    p.Show();
    const platform::Millis start = h.now();
    for (int k = 1; k <= 24; ++k) {
        h.loop.runUntil(start + 250 * k);
        SCOPED_TRACE("tick " + std::to_string(k));
        const std::string nickname = "QUARTZLING";
        // Tick 10 shows "Q", tick 19 all ten letters, and the limit of 10 keeps the full name from
        // then on.
        EXPECT_EQ(p.ui().Label1.caption(), k < 10 ? "design" : nickname.substr(0, std::min(k - 9, 10)));
        // Whole-number division gives each star two ticks: one star at 6 and 7, two at 8, and the
        // eighth at 20, where the limit holds it.
        const int stars = k < 6 ? 0 : std::min((k - 6) / 2 + 1, 8);
        EXPECT_EQ(p.ui().Label2.caption(), std::string(static_cast<std::size_t>(stars), '*'));
    }
    p.Unload();
}

// Top and left: the display less the menu's size, rounded, halved toward zero, plus the
// screen's offsets; also on an odd display and on one smaller than the menu.
struct Placement {
    // The display is given in pixels, while top and left use the form's units, 15 to a pixel.
    platform::Point display;
    double top, left;
};

class PlaceLesson : public ::testing::TestWithParam<Placement> {};

TEST_P(PlaceLesson, PlacesFromTheOpenMenusSize) {
    const Placement c = GetParam();
    // The display size goes in at construction, so each case builds its own Tutorial.
    Tutorial t(c.display);
    t.openBoth();
    t.s().setup.Show();
    EXPECT_EQ(t.s().setup.Top(), c.top);
    EXPECT_EQ(t.s().setup.Left(), c.left);
    EXPECT_EQ(t.s().setup.Width(), 7710);
    EXPECT_EQ(t.s().setup.Height(), 5790);
}

INSTANTIATE_TEST_SUITE_P(Displays, PlaceLesson,
                         ::testing::Values(Placement{{1024, 768}, 2145 + 640, 2887 + 1830},
                                           Placement{{1023, 767}, 2137 + 640, 2880 + 1830},
                                           Placement{{600, 401}, -607 + 640, -292 + 1830}),
                         [](const ::testing::TestParamInfo<Placement>& named) {
                             return testing_support::displayName(named.param.display);
                         });

// The menu's sizes and the display are whole twips but not always whole pixels: at tick 14
// of the opening the menu is 7000 twips (466 2/3 pixels) high; on a display of odd size the
// halving drops the half twip.
TEST(PlaceLessonWhileOpening, AMenuHeightOfNoWholePixelGivesAWholeTwipTop) {
    Tutorial t({1023, 767});
    t.openMainMenu();
    const platform::Millis shown = t.openTutorial();
    t.h.loop.runUntil(shown + 140);
    ASSERT_EQ(t.menu().Height(), 7000);
    t.clickButton(2);
    ASSERT_TRUE(t.s().setup.Visible());
    EXPECT_EQ(t.s().setup.Top(), 2252 + 640) << "(11505 - 7000) / 2 toward zero, plus TopOff";
    EXPECT_EQ(t.s().setup.Left(), 2880 + 1830) << "(15345 - 9585) / 2, plus LeftOff";
}

// Every lesson screen at its own offsets: its top lies TopOff below half the display less
// the open menu's 7230 twips, its left LeftOff right of half the display less the menu's
// 9585; so its picture (inside its border) starts within 1.5 pixels above or below the
// display area's corner, pixel 123, 44 of the menu, and about half a pixel to 2.5 pixels
// right of it.
class EveryLessonScreen : public ::testing::TestWithParam<LessonScreenCase> {};

TEST_P(EveryLessonScreen, StandsAtItsOffsetsOverTheMenusDisplayArea) {
    const LessonScreenCase& c = GetParam();
    for (platform::Point display : {platform::Point{1024, 768}, platform::Point{1023, 767}}) {
        SCOPED_TRACE(std::to_string(display.x) + "x" + std::to_string(display.y));
        Tutorial t(display);
        t.openBoth();
        tutorial::Lesson& l = c.screen(t.s());
        l.Show();
        const double screenW = display.x * 15.0, screenH = display.y * 15.0;
        EXPECT_EQ(l.Top(), std::trunc((screenH - 7230) / 2) + c.topOff);
        EXPECT_EQ(l.Left(), std::trunc((screenW - 9585) / 2) + c.leftOff);
        EXPECT_EQ(l.TopOff, c.topOff);
        EXPECT_EQ(l.LeftOff, c.leftOff);

        ui::Form& menu = t.menu();
        const double border = c.bordered ? 15 : 0;
        const double down = l.Top() + border - (menu.Top() + 44 * 15);
        const double right = l.Left() + border - (menu.Left() + 123 * 15);
        EXPECT_LE(std::abs(down), 1.5 * 15);
        // LeftOff 1830 without a border (lockerRm3) gives 1830 + 22 - 1845 = 7 twips on a
        // display of even width: half a twip short of half a pixel.
        EXPECT_GE(right, 7);
        EXPECT_LE(right, 2.5 * 15);
        EXPECT_EQ(l.Width(), c.bordered ? 7710 : 7680);
        EXPECT_EQ(l.Height(), c.bordered ? 5790 : 5760);
        tutorial::CloseAllLessons(t.s());
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLessonScreen, ::testing::ValuesIn(kLessonScreens),
                         [](const ::testing::TestParamInfo<LessonScreenCase>& named) {
                             return std::string(named.param.name);
                         });

TEST_F(TutorialTest, ALessonStartedWhileTheMenuGrowsStandsLowerAndStaysThere) {
    openMainMenu();
    platform::Millis shown = openTutorial();
    h.loop.runUntil(shown + 50);
    ASSERT_EQ(menu().Height(), 2500);
    clickButton(2);
    ASSERT_TRUE(s().setup.Visible());
    // The menu is still 2500 high, so the half difference is 2365 and the top is 2145 + 640 + 2365
    // = 5150. That equals (11520 - 2500) / 2 + 640.
    const double lower = (7230 - 2500) / 2;
    EXPECT_EQ(s().setup.Top(), 2145 + 640 + lower);
    h.run(3000);
    EXPECT_EQ(menu().Height(), 7230);
    // The menu has reached its full height by now, but the lesson keeps the place worked out when
    // it was loaded.
    EXPECT_EQ(s().setup.Top(), 2145 + 640 + lower);
}

// Each chain from its button: every screen comes in turn, closes at the tick of its last
// step and shows the next; after the last one the tutorial menu's display area is in view
// again with the button still pressed. A screen that is not there fails the chain.
class EveryLessonChain : public TutorialTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EveryLessonChain, RunsItsScreensInTurnToItsEnd) {
    const ChainCase& chain = GetParam();
    openBoth();
    clickButton(chain.n);
    tutorial::Lesson* previous = nullptr;
    for (const auto& [name, lastTick] : chain.screens) {
        SCOPED_TRACE(name);
        tutorial::Lesson* lesson = lessonScreen(s(), name);
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(lesson->Visible()) << "shown when the one before closed";
        if (previous) {
            EXPECT_FALSE(previous->loaded());
        }
        EXPECT_EQ(h.display.topmost()->name(), name);
        int lastSeen = 0;
        for (platform::Millis limit = h.now() + 250 * (lastTick + 4) + 30000;
             lesson->loaded() && h.now() < limit; h.run(10))
            lastSeen = lesson->StepCount;
        EXPECT_FALSE(lesson->loaded());
        EXPECT_EQ(lastSeen, lastTick - 1) << "closes at tick " << lastTick;
        previous = lesson;
    }
    for (const LessonScreenCase& c : kLessonScreens)
        EXPECT_FALSE(c.screen(s()).loaded()) << c.name;
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[chain.n], 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EveryLessonChain, ::testing::ValuesIn(lessonChains()),
                         [](const ::testing::TestParamInfo<ChainCase>& named) {
                             return std::string(named.param.button);
                         });

} // namespace
} // namespace tutorial_test
