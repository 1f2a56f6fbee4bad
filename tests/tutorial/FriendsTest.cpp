// The friends lesson: the timeline tick by tick with its two blocking clicks, the stacking of
// the pop-up menu, the friends target and the friends-list window, the lesson stopped or
// restarted from the tutorial menu, and a run with no sound files at all.

#include "tutorial/LessonTicks.h"

#include "tutorial/Scumbags.h"

#include <map>

namespace tutorial_test {
namespace {

using tutorial::Scumbags;

constexpr int kFriendsButton = 12;

class FriendsTest : public TutorialTest {
protected:
    Scumbags& lesson() { return s().scumbags; }

    // What each image shows at tick k: the target blinks and the two overlays of the lesson.
    struct Shown {
        // The members bear the names of the lesson's image controls, and null stands for an empty
        // image.
        platform::Picture Image1, Image2, Image3, Image4;
    };
    // The logo target is on at 32 and 33 and again from 36 to 39; the menu follows from 40 to 47
    // with the friends target blinking over it, and the list window stays from 48 on. The clicks
    // of ticks 38 and 47 thus fall while their targets are up. Any k below 32 gives four empty
    // images.
    Shown expected(int k) {
        Scumbags& l = lesson();
        return {within(k, {{32, 33}, {36, 39}}) ? l.PicTargetLogo : nullptr,
                within(k, 40, 47) ? l.PicPopup : nullptr,
                within(k, {{41, 42}, {45, 47}}) ? l.PicTargetFriends : nullptr,
                k >= 48 ? l.PicFriends : nullptr};
    }
    void expectShown(int k) {
        Shown want = expected(k);
        auto& c = lesson().ui();
        EXPECT_EQ(c.Image1.picture(), want.Image1) << "Image1 at tick " << k;
        EXPECT_EQ(c.Image2.picture(), want.Image2) << "Image2 at tick " << k;
        EXPECT_EQ(c.Image3.picture(), want.Image3) << "Image3 at tick " << k;
        EXPECT_EQ(c.Image4.picture(), want.Image4) << "Image4 at tick " << k;
    }
    // Aliases in the order in which the lesson opens them, which is also the order of the closes.
    // Several differ from their file names: friends.wav is "scum" and regular.wav is "reg".
    std::vector<std::string> closes() const {
        return {"close click", "close scum", "close logged", "close fo", "close reg"};
    }
};

TEST_F(FriendsTest, RunsItsTimelineTickByTickAndClosesItselfAtTick65) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis shown = clickButton(kFriendsButton);
    Scumbags& l = lesson();
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{
                  clickPath(), open("\\res\\wav\\slicclik.wav", "click"),
                  open("\\res\\speech\\friends.wav", "scum"), open("\\res\\speech\\logged.wav", "logged"),
                  open("\\res\\speech\\friendso.wav", "fo"), open("\\res\\speech\\regular.wav", "reg")}));
    ASSERT_TRUE(l.Visible());
    EXPECT_EQ(h.display.topmost(), &l.ui().window);
    EXPECT_EQ(l.Top(), 2145 + 675);
    EXPECT_EQ(l.Left(), 2887 + 1860);
    EXPECT_EQ(l.Width(), 7680);
    EXPECT_EQ(l.Height(), 5760);
    // expected() reads these same holders, so a picture that failed to load would be null there
    // too and would match an empty image. They are checked for null first.
    for (const platform::Picture* p : {&l.PicTargetLogo, &l.PicPopup, &l.PicTargetFriends, &l.PicFriends})
        ASSERT_NE(*p, nullptr);
    EXPECT_EQ(l.PicBlank, nullptr);
    // Before the first tick all four images are empty.
    expectShown(0);

    const std::map<int, std::vector<std::string>> table{
        {1, {"play scum from 0"}},        {8, {"play logged from 0"}},      {35, {"play fo from 0"}},
        {38, {"play click from 0 wait"}}, {47, {"play click from 0 wait"}}, {48, {"play reg from 0"}},
    };
    // The clicks at ticks 38 and 47 block, so later ticks are due that much later.
    LessonTicks ticks(*this, l, shown, {38, 47});
    // Tick 65 unloads the form, so the images are compared up to 64 only.
    for (int k = 1; k <= 64; ++k) {
        auto it = table.find(k);
        EXPECT_EQ(ticks.texts(k), it == table.end() ? std::vector<std::string>{} : it->second)
            << "tick " << k;
        expectShown(k);
    }
    EXPECT_EQ(ticks.texts(65), closes());
    EXPECT_FALSE(l.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[kFriendsButton], 2);
}

// Front to back: the friends-list window, the friends target, the pop-up menu, the logo
// target; here each picture is one solid colour.
TEST_F(FriendsTest, TheFriendsTargetShowsOverThePopUpMenuAndTheWindowOverBoth) {
    const std::uint32_t logo = 0x10A0F0, popup = 0x2050C0, target = 0xF02020, window = 0x30C040;
    // The colours replace the files before openBoth, so the lesson loads them when its button is
    // pressed.
    folder.replace("res/target/tovlogo1.bmp", solidBmp(65, 65, logo));
    folder.replace("res/menu/notice21.bmp", solidBmp(198, 83, popup));
    folder.replace("res/target/tfriend2.bmp", solidBmp(65, 65, target));
    folder.replace("res/menu/notice31.bmp", solidBmp(296, 250, window));
    openBoth();
    LessonTicks ticks(*this, lesson(), clickButton(kFriendsButton), {38, 47});
    auto& c = lesson().ui();
    const platform::Rect r = c.Image3.pixelRect();
    // The window covers the target's top left corner only.
    const platform::Point inTarget{r.x + 10, r.y + 10}, belowTarget{r.x + 30, r.y + 75};
    ticks.to(36);
    EXPECT_EQ(rgbOver(c.Image1), logo);
    // At tick 40 the menu is up and its target is not, so the same point changes from the menu's
    // colour to the target's at tick 41.
    ticks.to(40);
    EXPECT_EQ(rgbAt(inTarget), popup);
    ticks.to(41);
    EXPECT_EQ(rgbAt(inTarget), target);
    EXPECT_EQ(rgbAt(belowTarget), popup);
    // The window appears in the tick that takes the menu and the target away. The second point
    // lies outside the window, so it shows that the menu has really gone and is not just covered.
    ticks.to(48);
    EXPECT_EQ(rgbAt(inTarget), window) << "the window lies in front of the target's place";
    EXPECT_NE(rgbAt(belowTarget), popup) << "the menu is gone";
}

TEST_F(FriendsTest, WithNoSoundFileItRuns65TicksWithoutAPauseAndShowsEveryPicture) {
    openBoth();
    // The files can go after openBoth because the lesson opens its sounds when it is shown.
    for (const char* f : {"res/wav/slicclik.wav", "res/speech/friends.wav", "res/speech/logged.wav",
                          "res/speech/friendso.wav", "res/speech/regular.wav"})
        folder.remove(f);
    std::size_t mark = h.mark();
    lesson().Show();
    const platform::Millis shown = h.now();
    // No sound may open, or the run below would not be one without sound.
    for (std::size_t i = mark; i < h.commands.size(); ++i)
        EXPECT_NE(h.commands[i].result, 0u) << h.commands[i].text;
    LessonTicks ticks(*this, lesson(), shown); // no tick waits for a click
    // 38 and 47 are the ticks of the clicks; their commands must fail at once and still leave the
    // right pictures up.
    for (int k : {33, 38, 40, 42, 47, 48, 64}) {
        std::vector<SentCommand> sent = ticks.to(k);
        for (const SentCommand& c : sent)
            EXPECT_NE(c.result, 0u) << c.text;
        expectShown(k);
    }
    EXPECT_EQ(ticks.texts(65), closes());
    // 65 ticks of 250 ms make 16,250 ms, with nothing added for the two clicks.
    EXPECT_EQ(h.now(), shown + 65 * 250);
    EXPECT_FALSE(lesson().loaded());
}

} // namespace
} // namespace tutorial_test
