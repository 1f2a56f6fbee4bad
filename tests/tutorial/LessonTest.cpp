// The lesson framework: placement over the tutorial menu, the three click-sound forms and
// the pace of the timeline around blocking sounds, a screen closed inside its own tick,
// and every lesson chain of the table played through from its button.

#include "tutorial/TutorialFixture.h"

#include "tutorial/Lesson.h"
#include "tutorial/LessonScreens.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace tutorial_test {
namespace {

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
    ProbeOf(app::Screens& s, platform::Platform& sys, std::string name)
        : tutorial::LessonScreen<C>(s, sys, std::move(name), 640, 1830) {}
    std::function<void(ProbeOf&)> load, unload;
    std::function<tutorial::Timeline(ProbeOf&, C&)> script;
    using tutorial::Lesson::Beginnings;
    using tutorial::Lesson::OpenMedia;
    using tutorial::Lesson::TypePassword;
    using tutorial::Lesson::TypeText;

private:
    void Form_Load() override {
        this->StepCount = 0;
        if (load) load(*this);
        this->PlaceLesson();
        this->Show();
    }
    void Form_Unload() override {
        this->ui().Timer1.setEnabled(false);
        if (unload) unload(*this);
    }
    tutorial::Timeline Steps(C& c) override { return script ? script(*this, c) : tutorial::Timeline{}; }
};
using Probe = ProbeOf<ProbeControls>;

TEST_F(TutorialTest, BlockingClicksLengthenTheTimelineAndSkipNoStep) {
    openBoth();
    Probe p(s(), h.sys, "probe");
    std::vector<std::pair<int, platform::Millis>> ticks;
    p.load = [](Probe& self) { self.OpenMedia("\\res\\wav\\slicclik.wav", "click"); };
    p.script = [&](Probe& self, ProbeControls&) -> tutorial::Timeline {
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
    h.run(4000);

    // An alias play with wait and the click by path hold the thread for the click's
    // length; a wait play of an alias not open and a play without wait do not.
    const platform::Millis expected[] = {250, 500, 1050, 1300, 1550, 1800, 2350, 2600, 2850, 3100};
    ASSERT_EQ(ticks.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(ticks[k - 1].first, k);
        EXPECT_EQ(ticks[k - 1].second - start, expected[k - 1]) << "tick " << k;
    }
    p.Unload();
}

TEST_F(TutorialTest, AScreenClosedByItsSuccessorsLoadRunsNoMoreOfItsTick) {
    openBoth();
    Probe a(s(), h.sys, "probeA"), b(s(), h.sys, "probeB");
    std::vector<std::string> ran;
    b.load = [&a](Probe&) { a.Unload(); };
    b.script = [](Probe&, ProbeControls&) -> tutorial::Timeline { return {}; };
    a.script = [&](Probe& self, ProbeControls& c) -> tutorial::Timeline {
        return {
            {1, [&] { ran.push_back("first"); }},
            {1, [&] { c.Label1.setCaption("typed"); }},
            {1,
             [&] {
                 b.Show();
                 self.Unload();
             }},
            {1,
             [&] {
                 ran.push_back("after the close");
                 self.ui().Label1.setCaption("reloaded");
             }},
            {2, [&] { ran.push_back("next tick"); }},
        };
    };
    a.Show();
    h.run(1000);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(b.Visible());
    a.Show();
    EXPECT_EQ(a.ui().Label1.caption(), "design") << "a new load starts from the design";
    a.Unload();
    b.Unload();
}

TEST_F(TutorialTest, AnUnloadThatShowsTheNextScreenHandsOverOnEveryClose) {
    openBoth();
    Probe a(s(), h.sys, "probeA"), b(s(), h.sys, "probeB");
    a.unload = [&b](Probe&) { b.Show(); };
    a.script = [](Probe& self, ProbeControls&) -> tutorial::Timeline {
        return {{3, [&self] { self.Unload(); }}};
    };
    a.Show();
    h.run(1100);
    EXPECT_FALSE(a.loaded());
    ASSERT_TRUE(b.Visible());
    EXPECT_EQ(h.display.topmost(), &b.ui().window);
    EXPECT_EQ(b.StepCount, 1) << "shown at a's tick 3, 750 ms after a's load";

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
    EXPECT_EQ(p.Width(), (65 + 2) * 15.0);
    EXPECT_EQ(p.Height(), (65 + 2) * 15.0);
    platform::Rect r = h.pixelRect(p);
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
        EXPECT_EQ(p.ui().Label1.caption(), k < 10 ? "design" : nickname.substr(0, std::min(k - 9, 10)));
        const int stars = k < 6 ? 0 : std::min((k - 6) / 2 + 1, 8);
        EXPECT_EQ(p.ui().Label2.caption(), std::string(static_cast<std::size_t>(stars), '*'));
    }
    p.Unload();
}

// Top and left: the display less the menu's size, rounded, halved toward zero, plus the
// screen's offsets; also on an odd display and on one smaller than the menu.
struct Placement {
    platform::Point display;
    double top, left;
};

class PlaceLesson : public ::testing::TestWithParam<Placement> {};

TEST_P(PlaceLesson, PlacesFromTheOpenMenusSize) {
    const Placement c = GetParam();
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
                                           Placement{{600, 401}, -607 + 640, -292 + 1830}));

TEST_F(TutorialTest, EveryLessonPictureStartsAtTheMenusDisplayArea) {
    openBoth();
    platform::Rect menuAt = h.pixelRect(menu());
    for (tutorial::Lesson* l :
         {static_cast<tutorial::Lesson*>(&s().setup), static_cast<tutorial::Lesson*>(&s().setup2),
          static_cast<tutorial::Lesson*>(&s().setup3), static_cast<tutorial::Lesson*>(&s().setup4)}) {
        l->Show();
        platform::Rect window = h.pixelRect(*l);
        const int border = l == &s().setup || l == &s().setup3 ? 1 : 0;
        const int dx = window.x + border - (menuAt.x + 123);
        const int dy = window.y + border - (menuAt.y + 44);
        EXPECT_GE(dx, 0) << l->name();
        EXPECT_LE(dx, 3) << l->name();
        EXPECT_LE(std::abs(dy), 2) << l->name();
        l->Unload();
    }
}

TEST_F(TutorialTest, ALessonStartedWhileTheMenuGrowsStandsLowerAndStaysThere) {
    openMainMenu();
    platform::Millis shown = openTutorial();
    h.loop.runUntil(shown + 50);
    ASSERT_EQ(menu().Height(), 2500);
    clickButton(2);
    ASSERT_TRUE(s().setup.Visible());
    const double lower = (7230 - 2500) / 2;
    EXPECT_EQ(s().setup.Top(), 2145 + 640 + lower);
    h.run(3000);
    EXPECT_EQ(menu().Height(), 7230);
    EXPECT_EQ(s().setup.Top(), 2145 + 640 + lower);
}

// The tick of each lesson's last step, at which it closes and shows its successor.
constexpr std::pair<std::string_view, int> kLastTicks[] = {
    {"setup", 58},        {"setup2", 32},    {"whoare1", 32},     {"whoare2", 20},   {"yourdet", 122},
    {"welcome", 59},      {"News", 31},      {"noticeboard", 44}, {"choose", 66},    {"lockerRm3", 175},
    {"noticeboard2", 28}, {"newprop", 66},   {"LockerRm2", 126},  {"ChatArea", 180}, {"scumbags", 65},
    {"news2", 110},       {"Help1", 100},    {"setup3", 58},      {"setup4", 32},    {"whoare3", 32},
    {"whoare4", 20},      {"yourdet2", 122}, {"welcome2", 59},    {"News3frm", 31},  {"noticeboard2frm", 44},
    {"choose2", 66},
};

int lastTick(std::string_view name) {
    for (const auto& [screen, tick] : kLastTicks)
        if (screen == name) return tick;
    return 0;
}

// Each chain from its button: every screen closes at its last tick and shows its
// successor from the table of lesson screens, until the chain ends.
TEST_F(TutorialTest, EveryLessonChainRunsAsTheTableOfChainsSays) {
    openBoth();
    int chains = 0;
    for (int n = 1; n <= tutorial::TutorialMenu::kButtons; ++n) {
        std::string_view name = tutorial::kLessonButtons[n - 1].first;
        if (!tutorial::FindLessonScreen(s(), name)) continue;
        ++chains;
        clickButton(n);
        while (auto* lesson = dynamic_cast<tutorial::Lesson*>(tutorial::FindLessonScreen(s(), name))) {
            SCOPED_TRACE(std::string(name));
            ASSERT_TRUE(lesson->Visible());
            const int last = lastTick(name);
            ASSERT_NE(last, 0);
            int lastSeen = 0;
            for (platform::Millis limit = h.now() + 250 * (last + 4) + 30000;
                 lesson->loaded() && h.now() < limit; h.run(10))
                lastSeen = lesson->StepCount;
            EXPECT_FALSE(lesson->loaded());
            EXPECT_EQ(lastSeen, last - 1);
            name = tutorial::LessonSuccessor(name);
        }
        for (ui::Form* f :
             std::initializer_list<ui::Form*>{&s().setup, &s().setup2, &s().setup3, &s().setup4})
            EXPECT_FALSE(f->loaded()) << f->name();
    }
    EXPECT_GE(chains, 2);
}

} // namespace
} // namespace tutorial_test
