// The who-are-you lesson: the start screen's typing and target at the ticks of its table and
// its hand-over, the dial-in screen's picture, caption and end, its restart on activation, a
// lesson button in mid-typing, and the fast start's copies from setup4 on to yourdet2.

#include "tutorial/LessonTicks.h"

#include "tutorial/LessonScreens.h"
#include "tutorial/WhoAre1.h"
#include "tutorial/WhoAre2.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace tutorial_test {
namespace {

constexpr std::uint32_t kNewUserColour = 0x00FF04;
constexpr std::uint32_t kConnectColour = 0x204060;

class WhoAreTest : public TutorialTest {
protected:
    // The bitmaps are replaced before a test opens any window. Each gets one solid colour, so that
    // a single pixel tells which of them is on the display.
    WhoAreTest() {
        folder.replace("res/target/tnewu1.bmp", solidBmp(65, 65, kNewUserColour));
        folder.replace("res/menu/connect1.bmp", solidBmp(512, 384, kConnectColour));
    }
    // The start screen and its fast-start copy open the same file under the same alias, so this
    // text stands for either of them; openDialin does the same for the two dial-in screens.
    std::string openWhowav() const { return open("\\res\\speech\\whoare1.wav", "whowav"); }
    std::string openDialin() const { return open("\\res\\speech\\dialin.wav", "dialin"); }
};

TEST_F(WhoAreTest, StartScreenTypesTheNicknameBlinksNewUserAndHandsOverAtTick32) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(3);
    auto& screen = s().whoare1;
    tutorial::WhoAre1Controls& c = screen.ui();
    // The button's own click sound comes first, then the load opens the speech. Playing it waits
    // for tick 1.
    EXPECT_EQ(lessonCommands(mark), (std::vector<std::string>{clickPath(), openWhowav()}));
    ASSERT_TRUE(screen.Visible());
    EXPECT_EQ(c.Label1.backColour(), platform::colours::White);

    LessonTicks ticks(*this, start);
    EXPECT_EQ(ticks.texts(1), std::vector<std::string>{"play whowav from 0"});
    const std::string nickname = tutorial::kNickname;
    // On for two ticks, off for two, then on to the end. The index is k - 24, so tick 26 reads
    // entry 2, the first false.
    const bool target[] = {true, true, false, false, true, true, true, true}; // ticks 24 .. 31
    for (int k = 2; k <= 31; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        // This call has to come first in the loop, because it takes the clock to tick k; the
        // caption and the picture below are then those of that tick.
        EXPECT_TRUE(ticks.texts(k).empty());
        // One letter is added a tick from tick 10 on: 1 letter at tick 10, 6 at tick 15, all 10 at
        // tick 19. After that min keeps the expected length at 10.
        EXPECT_EQ(c.Label1.caption(),
                  k < 10 ? "" : nickname.substr(0, static_cast<std::size_t>(std::min(k - 9, 10))));
        EXPECT_EQ(c.Image1.picture(), k >= 24 && target[k - 24] ? screen.PicTarget : nullptr);
    }
    // Comparing pointers does not show what the bitmap looks like, so the colour on the display is
    // checked too, while the target is on at tick 31.
    EXPECT_EQ(rgbOver(c.Image1), kNewUserColour);

    // The dial-in screen opens and plays its sound inside this tick, before the start screen
    // closes its own, so the two aliases are open together for a moment.
    EXPECT_EQ(ticks.texts(32), (std::vector<std::string>{openDialin(), "play dialin", "close whowav"}));
    EXPECT_FALSE(screen.loaded());
    EXPECT_EQ(screen.StepCount, 0);
    auto& dial = s().whoare2;
    ASSERT_TRUE(dial.Visible());
    EXPECT_EQ(h.display.topmost(), &dial.ui().window);
    EXPECT_EQ(dial.Top(), 2145 + 675);
    EXPECT_EQ(dial.Left(), 2887 + 1860);
}

TEST_F(WhoAreTest, DialInScreenShowsConnect1ConnectsAtTick12AndEndsTheLessonAtTick20) {
    openBoth();
    // The dial-in screen counts from its own start, which is 32 ticks or 8000 ms after the lesson
    // button.
    const platform::Millis start = clickButton(3) + 32 * kTick;
    h.loop.runUntil(start);
    auto& dial = s().whoare2;
    ASSERT_TRUE(dial.Visible());
    tutorial::WhoAre2Controls& c = dial.ui();
    EXPECT_EQ(c.Picture1.picture(), dial.PicBack);
    // A point 5 pixels inside the corner is clear of Label1, which begins 2400 twips or 160 pixels
    // from the left edge, so only the background can colour it.
    platform::Rect r = c.Picture1.pixelRect();
    EXPECT_EQ(rgbAt({r.x + 5, r.y + 5}), kConnectColour) << "connect1.bmp in place of the built-in picture";
    EXPECT_EQ(dial.Width(), 7680);
    EXPECT_EQ(dial.Height(), 5760);

    LessonTicks ticks(*this, start);
    // No command is expected in these ticks, because the dial-in sound was already started by the
    // hand-over. The caption changes once, at tick 12.
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_TRUE(ticks.texts(k).empty());
        EXPECT_EQ(c.Label1.caption(), k < 12 ? "Dialing...." : "Connecting");
    }
    EXPECT_EQ(c.Label1.alignment(), platform::Alignment::Centre);
    EXPECT_EQ(ticks.texts(20), std::vector<std::string>{"close dialin"});
    EXPECT_FALSE(dial.loaded());
    EXPECT_EQ(dial.StepCount, 0);
    // With the dial-in screen gone nothing covers the menu, and button 3, which began the lesson,
    // is left in state 2.
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[3], 2);
}

TEST_F(WhoAreTest, DialInScreenBroughtToTheFrontAgainClosesTwentyTicksAfterThat) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(3) + 32 * kTick;
    h.loop.runUntil(start + 15 * kTick + 100);
    auto& dial = s().whoare2;
    ASSERT_EQ(dial.StepCount, 15);

    h.clickAt(mainMenuStrip());
    ASSERT_EQ(h.display.active(), &s().mainmenu.ui().window);
    h.clickAt(dial.ui().Picture1);
    EXPECT_EQ(dial.StepCount, 0);
    const platform::Millis again = h.now();

    h.loop.runUntil(again + 19 * kTick + 100);
    EXPECT_TRUE(dial.loaded());
    EXPECT_EQ(dial.ui().Label1.caption(), "Connecting") << "an earlier caption stays";
    h.run(kTick);
    EXPECT_FALSE(dial.loaded());
    auto end = first(mark, "close dialin");
    ASSERT_TRUE(end);
    EXPECT_GE(end->at, start + 35 * kTick);
    EXPECT_EQ(sent(mark, "play dialin").size(), 1u) << "the dial-in sound is not started again";
}

TEST_F(WhoAreTest, FastStartClosesSetup4BeforeItsCopyShowsAndGoesOnToYourdet2) {
    openBoth();
    std::size_t mark = h.mark();
    // 58 ticks and then 32 more are 22500 ms, and the blocking click at the end of setup4 adds its
    // own length.
    const platform::Millis start3 = clickButton(1) + 58 * kTick + 32 * kTick + kClickMs;
    // Stops 1 ms before that click begins, so setup4 is still in view and the mark below takes in
    // the whole hand-over.
    h.loop.runUntil(start3 - kClickMs - 1);
    ASSERT_TRUE(s().setup4.Visible());
    std::size_t handOver = h.mark();
    // Whether whoare3 was already in view when setup4 closed.
    std::optional<bool> shownAtClose;
    {
        CommandWatch watch(h, [&](std::string_view command) {
            if (command == "close okwav") shownAtClose = s().whoare3.Visible();
        });
        h.loop.runUntil(start3);
    }
    // An empty optional is not equal to false, so this also fails if close okwav was never sent.
    EXPECT_EQ(shownAtClose, false) << "setup4 vanishes before whoare3 is shown";
    auto& screen = s().whoare3;
    ASSERT_TRUE(screen.Visible());
    EXPECT_FALSE(s().setup4.loaded());
    // whoare3's load ends by closing setup4; setup4's own close then finds nothing to close.
    EXPECT_EQ(lessonCommands(handOver),
              (std::vector<std::string>{clickPath(), openWhowav(), "close okwav", "close click"}));
    EXPECT_EQ(screen.Top(), 2145 + 660);
    EXPECT_EQ(screen.Left(), 2887 + 1840);
    EXPECT_EQ(h.display.topmost(), &screen.ui().window);

    h.loop.runUntil(start3 + 19 * kTick);
    EXPECT_EQ(screen.ui().Label1.caption(), tutorial::kNickname);
    h.loop.runUntil(start3 + 32 * kTick);
    auto& dial = s().whoare4;
    ASSERT_TRUE(dial.Visible());
    EXPECT_FALSE(screen.loaded());
    EXPECT_EQ(dial.Top(), 2145 + 660);
    EXPECT_EQ(dial.Left(), 2887 + 1840);
    EXPECT_EQ(dial.ui().Picture1.picture(), dial.PicBack);

    // The second dial-in screen counts from here, with the same ticks as the first: caption at 12,
    // end at 20.
    const platform::Millis start4 = start3 + 32 * kTick;
    h.loop.runUntil(start4 + 12 * kTick);
    EXPECT_EQ(dial.ui().Label1.caption(), "Connecting");
    // The clock goes from tick 12 to tick 20 in this call. Only the first and the last command are
    // checked, which is enough to show that yourdet2 loads before whoare4 closes; front and back
    // need the list not to be empty.
    std::vector<std::string> last = LessonTicks(*this, start4).texts(20);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.front(), open("\\res\\speech\\details.wav", "details")) << "yourdet2 loads first";
    EXPECT_EQ(last.back(), "close dialin");
    EXPECT_FALSE(dial.loaded());
    EXPECT_TRUE(s().yourdet2.Visible());
    for (ui::Form* single : {static_cast<ui::Form*>(&s().whoare1), static_cast<ui::Form*>(&s().whoare2)})
        EXPECT_FALSE(single->loaded()) << single->name();
    // Counted from the button click on, one open of each file means that only the copies played
    // their part, and that neither was loaded twice.
    EXPECT_EQ(sent(mark, openWhowav()).size(), 1u);
    EXPECT_EQ(sent(mark, openDialin()).size(), 1u);
}

// A control's place and size in twips on Picture1.
std::array<double, 4> place(const platform::Control& c) {
    // The order is left, top, width, height, and the expected arrays have to keep to it.
    return {c.left(), c.top(), c.width(), c.height()};
}

TEST_F(WhoAreTest, EachOpeningStartsFromTheDesignControls) {
    using platform::colours::WindowBackground;
    using platform::colours::WindowText;
    openBoth();
    // Both screens are of one class and must start alike. The target's 975 twips are the 65 pixels
    // of its bitmap, and the empty caption and picture are what the typing and the blinking start
    // from.
    for (tutorial::WhoAre1* screen : {&s().whoare1, &s().whoare3}) {
        SCOPED_TRACE(screen->name());
        const tutorial::WhoAre1Controls& c = screen->ui();
        EXPECT_EQ(place(c.Label1), (std::array<double, 4>{3090, 2265, 1755, 210}));
        EXPECT_EQ(c.Label1.caption(), "");
        EXPECT_EQ(c.Label1.backColour(), platform::colours::White);
        EXPECT_EQ(c.Label1.foreColour(), WindowText);
        EXPECT_EQ(c.Label1.alignment(), platform::Alignment::Left);
        EXPECT_EQ(place(c.Image1), (std::array<double, 4>{4110, 3315, 975, 975}));
        EXPECT_EQ(c.Image1.picture(), nullptr);
        screen->Unload();
    }
    for (tutorial::WhoAre2* screen : {&s().whoare2, &s().whoare4}) {
        SCOPED_TRACE(screen->name());
        const tutorial::WhoAre2Controls& c = screen->ui();
        EXPECT_EQ(place(c.Label1), (std::array<double, 4>{2400, 2820, 2925, 210}));
        EXPECT_EQ(c.Label1.caption(), "Dialing....");
        // Unlike the start screen's white label, this one takes the system's window background.
        EXPECT_EQ(c.Label1.backColour(), WindowBackground);
        EXPECT_EQ(c.Label1.foreColour(), WindowText);
        EXPECT_EQ(c.Label1.alignment(), platform::Alignment::Centre);
        screen->Unload();
    }
}

// Each screen of both lessons on its own: placement and size, whether its load resets
// StepCount and shows the screen, and the reset of every unload.
struct Variant {
    const char* name;
    int top, left; // offsets
    double width, height;
    // A load that does not reset must leave the 7 set by the test.
    bool loadResets, showsItself;
    int presents; // the display's, during the load: the show's, and a repaint's once shown
};

TEST_F(WhoAreTest, EachScreenLoadsPlacesAndResetsAsItsVariantSays) {
    openBoth();
    for (const Variant& v : {Variant{"whoare1", 675, 1860, 7680, 5760, false, false, 0},
                             Variant{"whoare2", 675, 1860, 7680, 5760, true, false, 0},
                             Variant{"whoare3", 660, 1840, 7680, 5760, false, false, 0},
                             Variant{"whoare4", 660, 1840, 7680, 5760, true, false, 0},
                             Variant{"yourdet", 665, 1840, 7710, 5790, true, false, 0},
                             Variant{"yourdet2", 655, 1830, 7710, 5790, true, true, 2}}) {
        SCOPED_TRACE(v.name);
        auto* lesson = dynamic_cast<tutorial::Lesson*>(tutorial::FindLessonScreen(s(), v.name));
        ASSERT_NE(lesson, nullptr);
        lesson->StepCount = 7;
        // Measured around the load alone, so the Show further down does not count.
        const unsigned long long presents = h.display.presents();
        lesson->Load();
        EXPECT_EQ(lesson->StepCount, v.loadResets ? 0 : 7);
        EXPECT_EQ(lesson->Visible(), v.showsItself);
        EXPECT_EQ(h.display.presents() - presents, static_cast<unsigned long long>(v.presents));
        EXPECT_EQ(lesson->Top(), 2145 + v.top);
        EXPECT_EQ(lesson->Left(), 2887 + v.left);
        EXPECT_EQ(lesson->Width(), v.width);
        EXPECT_EQ(lesson->Height(), v.height);
        // Its picture, inside the border where it has one, starts at the menu's display area.
        lesson->Show();
        const platform::Rect window = h.pixelRect(*lesson), menuAt = h.pixelRect(menu());
        // The wider screens have one border pixel on the left and one at the top, which is added
        // before the picture's corner is compared.
        const int border = v.width == 7710 ? 1 : 0;
        // The offsets are not all whole pixels, hence the tolerance: whoare1's 1860 twips are 124
        // pixels, one more than 123, while yourdet2's 1830 are 122 and its border makes exactly
        // 123.
        EXPECT_GE(window.x + border - (menuAt.x + 123), 0);
        EXPECT_LE(window.x + border - (menuAt.x + 123), 3);
        EXPECT_LE(std::abs(window.y + border - (menuAt.y + 44)), 2);
        // Set again because some loads have already put it to 0, which would hide an unload that
        // does not reset.
        lesson->StepCount = 7;
        lesson->Unload();
        EXPECT_EQ(lesson->StepCount, 0);
        // Each unload switches off its own timer and touches no other screen, which would load it.
        for (const char* other : {"whoare1", "whoare2", "whoare3", "whoare4", "yourdet", "yourdet2"})
            EXPECT_FALSE(tutorial::FindLessonScreen(s(), other)->loaded()) << other;
    }
}

} // namespace
} // namespace tutorial_test
