// The tutorial menu: its opening tick by tick, what it costs once open, the quit and a
// second opening, the button pictures and the roll-over rules, and what a press, a click
// on the background and a click on the chosen button do to a running lesson.

#include "tutorial/TutorialFixture.h"

#include "support/TestNames.h"

#include "tutorial/LessonScreens.h"
#include "tutorial/Setup.h"
#include "tutorial/TutorialMenu.h"

#include <initializer_list>
#include <utility>

namespace tutorial_test {
namespace {

constexpr double kScreenHeight = 768 * 15.0;
constexpr double kScreenWidth = 1024 * 15.0;

TEST_F(TutorialTest, OpeningGrowsFifteenTicksWithTheDoorSoundAndThenLiesOverTheMainMenu) {
    openMainMenu();
    std::size_t mark = h.mark();
    platform::Millis shown = openTutorial();

    ASSERT_TRUE(menu().Visible());
    EXPECT_EQ(menu().Height(), 0);
    EXPECT_EQ(menu().Width(), 9585);
    EXPECT_EQ(s().mainmenu.MousePointer(), platform::pointers::Default) << "the load ends the hourglass";
    EXPECT_EQ(h.since(mark).back(), open("\\res\\wav\\doorsht.wav", "zoom"));

    for (int tick = 1; tick <= 17; ++tick) {
        std::size_t before = h.mark();
        h.loop.runUntil(shown + 10 * tick);
        SCOPED_TRACE("tick " + std::to_string(tick));
        const double height = tick <= 14 ? 500.0 * tick : 7230.0;
        EXPECT_EQ(menu().Height(), height);
        EXPECT_EQ(menu().Top(), (kScreenHeight - height) / 2);
        EXPECT_EQ(menu().Left(), (kScreenWidth - 9630) / 2);
        std::vector<std::string> zoom;
        for (const std::string& t : h.since(before))
            if (t.find("zoom") != std::string::npos) zoom.push_back(t);
        if (tick == 1)
            EXPECT_EQ(zoom, std::vector<std::string>{"play zoom from 0"});
        else if (tick >= 15)
            EXPECT_EQ(zoom, std::vector<std::string>{"close zoom"});
        else
            EXPECT_TRUE(zoom.empty());
    }
    // Fully open it has the main menu's top and left edges, and the main menu's rightmost
    // three pixels stay in view.
    platform::Rect panel = h.pixelRect(menu());
    platform::Rect main = s().mainmenu.ui().Picture1.pixelRect();
    EXPECT_EQ(panel.x, main.x);
    EXPECT_EQ(panel.y, main.y);
    EXPECT_EQ(main.right() - panel.right(), 3);
}

TEST_F(TutorialTest, LeftOpenLongKeepsItsHeightAndPlaysNoSecondDoorSound) {
    openMainMenu();
    std::size_t mark = h.mark();
    openTutorial();
    h.run(10 * 60 * 1000);
    EXPECT_EQ(menu().ZoomHeight, 7500) << "the counter stops once it is past 7000";
    EXPECT_EQ(menu().Height(), 7230);
    EXPECT_EQ(sent(mark, "play zoom from 0").size(), 1u);
}

// Placed again every 10 ms at the same place (half twips on an odd display width) it
// composes nothing, and its edges meet the main menu's.
class StillOpen : public ::testing::TestWithParam<platform::Point> {};

TEST_P(StillOpen, ComposesNothingAndMeetsTheMainMenu) {
    Tutorial t(GetParam());
    t.openBoth();
    const double sw = GetParam().x * 15.0, sh = GetParam().y * 15.0;
    EXPECT_EQ(t.menu().Left(), (sw - 9630) / 2);
    EXPECT_EQ(t.menu().Top(), (sh - 7230) / 2);
    platform::Rect panel = t.h.pixelRect(t.menu());
    platform::Rect main = t.s().mainmenu.ui().Picture1.pixelRect();
    EXPECT_EQ(panel.x, main.x);
    EXPECT_EQ(panel.y, main.y);

    // The main menu's roll-over series that the hot spot started would go on beneath the
    // panel; a move over the main menu's uncovered strip stops it.
    t.h.hoverAt(t.mainMenuStrip());
    t.h.display.frame();
    auto composed = t.h.display.composedPixels();
    auto presents = t.h.display.presents();
    t.h.run(5000);
    t.h.display.frame();
    EXPECT_EQ(t.h.display.composedPixels(), composed);
    EXPECT_EQ(t.h.display.presents(), presents);
}

INSTANTIATE_TEST_SUITE_P(Displays, StillOpen,
                         ::testing::Values(platform::Point{1024, 768}, platform::Point{1023, 767}),
                         [](const ::testing::TestParamInfo<platform::Point>& named) {
                             return testing_support::displayName(named.param);
                         });

TEST_F(TutorialTest, QuitResumesTheMusicAndTheNextOpeningStartsAgainWithItsSound) {
    openBoth();
    clickButton(3);
    std::size_t mark = h.mark();
    platform::Millis pressed = h.now();
    h.clickAt(menu().ui().quitbut);
    EXPECT_FALSE(menu().loaded());
    EXPECT_EQ(menu().ZoomHeight, 0);
    EXPECT_EQ(h.now() - pressed, kClickMs) << "the click sound plays before the panel closes";
    EXPECT_TRUE(s().mainmenu.Timer8().enabled());
    auto reopen = first(mark, h.withFolder("Open \"{F}\\res\\wav\\start.wav\" alias backwav"));
    ASSERT_TRUE(reopen);
    h.run(100);
    auto music = first(mark, "play backwav from 0");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->at - reopen->at, 100);

    mark = h.mark();
    platform::Millis shown = openTutorial();
    EXPECT_EQ(menu().ButtonState[3], 1);
    EXPECT_EQ(button(3).picture(), nullptr);
    h.loop.runUntil(shown + 10);
    EXPECT_EQ(menu().Height(), 500);
    EXPECT_EQ(sent(mark, "play zoom from 0").size(), 1u);
}

TEST_F(TutorialTest, ClosedWhileGrowingTheNextOpeningSoundsTheSame) {
    openMainMenu();
    platform::Millis shown = openTutorial();
    h.loop.runUntil(shown + 140);
    ASSERT_EQ(menu().Height(), 7000);
    h.clickAt(menu().ui().quitbut);
    ASSERT_FALSE(menu().loaded());

    std::size_t mark = h.mark();
    shown = openTutorial();
    auto failedOpen = first(mark, open("\\res\\wav\\doorsht.wav", "zoom"));
    ASSERT_TRUE(failedOpen);
    EXPECT_NE(failedOpen->result, 0u) << "the first opening still holds zoom";
    h.loop.runUntil(shown + 10);
    auto play = first(mark, "play zoom from 0");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->result, 0u);
}

// Which file each button lights with and is pressed with: the first button uses the
// last file number, the others count from 01.
TEST_F(TutorialTest, ButtonsShowTheirOwnRollOverAndPressedPictures) {
    openBoth();
    struct Case {
        int button;
        int file;
    };
    for (Case c : {Case{1, 14}, Case{2, 1}, Case{3, 2}, Case{14, 13}}) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        h.hoverAt(button(c.button));
        EXPECT_EQ(rgbOver(button(c.button)), rollColour(c.file));
    }
    clickButton(1);
    EXPECT_EQ(rgbOver(button(1)), downColour(14));
    clickButton(14);
    EXPECT_EQ(rgbOver(button(14)), downColour(13));
    h.hoverAt(menu().ui().quitbut);
    EXPECT_EQ(rgbOver(menu().ui().quitbut), kQuitActColour);
}

TEST_F(TutorialTest, RollOverLeavesTheChosenButtonAndClearsTheOthers) {
    openBoth();
    auto& m = menu();
    auto shows = [&](int n) { return button(n).picture(); };

    h.hoverAt(button(3));
    EXPECT_EQ(shows(3), m.PicRoll[3]);
    h.hoverAt(button(4));
    EXPECT_EQ(shows(3), nullptr);
    EXPECT_EQ(shows(4), m.PicRoll[4]);

    clickButton(2);
    EXPECT_EQ(m.ButtonState[2], 2);
    EXPECT_EQ(shows(2), m.PicDown[2]);
    h.hoverAt(button(2));
    EXPECT_EQ(shows(2), m.PicDown[2]) << "the chosen button keeps its pressed picture";
    h.hoverAt(button(5));
    EXPECT_EQ(shows(2), m.PicDown[2]);
    EXPECT_EQ(shows(5), m.PicRoll[5]);

    // Choosing another leaves the released picture until the next move clears it.
    clickButton(5);
    EXPECT_EQ(m.ButtonState[2], 1);
    EXPECT_EQ(shows(2), m.PicDown[2]);
    EXPECT_EQ(shows(5), m.PicDown[5]);
    h.hoverAt(button(7));
    EXPECT_EQ(shows(2), nullptr);
    EXPECT_EQ(shows(5), m.PicDown[5]);
    EXPECT_EQ(shows(7), m.PicRoll[7]);

    // The lit quit button stays lit over the lesson buttons and clears over the background.
    h.hoverAt(m.ui().quitbut);
    EXPECT_EQ(m.ui().quitbut.picture(), m.PicQuitAct);
    h.hoverAt(button(9));
    EXPECT_EQ(m.ui().quitbut.picture(), m.PicQuitAct);
    EXPECT_EQ(shows(7), nullptr);
    h.hoverAt(background());
    EXPECT_EQ(m.ui().quitbut.picture(), nullptr);
    EXPECT_EQ(shows(9), nullptr);
    EXPECT_EQ(shows(5), m.PicDown[5]) << "the background leaves the chosen button";
}

TEST_F(TutorialTest, PressReleasedElsewhereStopsTheLessonAndStartsNone) {
    openBoth();
    clickButton(2);
    h.run(3000);
    ASSERT_TRUE(s().setup.Visible());
    std::size_t mark = h.mark();
    h.pressAndReleaseAt(button(3), background());
    h.run(2000);
    EXPECT_FALSE(s().setup.loaded());
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{"close setwav", "close gamewav", "close click"}));
    EXPECT_EQ(menu().ButtonState[2], 2);
    EXPECT_EQ(button(2).picture(), menu().PicDown[2]);
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
}

TEST_F(TutorialTest, BackgroundClickStopsTheLessonSilentlyAndReleasesTheButton) {
    openBoth();
    clickButton(2);
    h.run(3000);
    std::size_t audioMark = h.audio.log.size();
    platform::Point bg = background();
    h.clickAt(bg);
    EXPECT_FALSE(s().setup.loaded());
    EXPECT_EQ(menu().ButtonState[2], 1);
    for (std::size_t i = audioMark; i < h.audio.log.size(); ++i)
        EXPECT_NE(h.audio.log[i].what, "play") << h.audio.log[i].file;
    EXPECT_EQ(button(2).picture(), menu().PicDown[2]);
    h.hoverAt({bg.x + 5, bg.y});
    EXPECT_EQ(button(2).picture(), nullptr);
}

TEST_F(TutorialTest, ClickingTheChosenButtonRestartsItsLesson) {
    openBoth();
    clickButton(2);
    h.run(3000);
    ASSERT_GT(s().setup.StepCount, 10);
    std::size_t mark = h.mark();
    platform::Millis shown = clickButton(2);
    EXPECT_EQ(s().setup.StepCount, 0);
    EXPECT_EQ(lessonCommands(mark).front(), "close setwav")
        << "the press closed it before the click opened it again";
    h.loop.runUntil(shown + 250);
    EXPECT_EQ(s().setup.StepCount, 1);
    auto speech = sent(mark, "play setwav from 0");
    ASSERT_EQ(speech.size(), 1u);
    EXPECT_EQ(speech[0].at, shown + 250);
}

// A lesson button pressed in mid-lesson, here during the fast start's two screens and
// during the set-up lesson: the running screen closes with its aliases at the press, and
// the chosen lesson opens its own ("click" included) and starts at tick 1 from its design.
TEST_F(TutorialTest, AnotherLessonInMidTimelineStartsAtTickOneFromItsDesign) {
    openBoth();
    platform::Millis start = clickButton(1);
    h.loop.runUntil(start + 45 * 250 + 100);
    ASSERT_EQ(s().setup3.ui().Label1.caption(), "COM2");

    std::size_t mark = h.mark();
    start = clickButton(2);
    EXPECT_FALSE(s().setup3.loaded());
    for (auto [res, alias] :
         {std::pair{"\\res\\wav\\slicclik.wav", "click"}, std::pair{"\\res\\speech\\setupm.wav", "setwav"}}) {
        auto opened = first(mark, open(res, alias));
        ASSERT_TRUE(opened) << alias;
        EXPECT_EQ(opened->result, 0u) << alias;
    }
    h.loop.runUntil(start + 250);
    EXPECT_EQ(s().setup.StepCount, 1);
    EXPECT_EQ(first(mark, "play setwav from 0")->at, start + 250);

    // The fast start again, from its design: nothing left of its first run.
    h.loop.runUntil(start + 45 * 250 + 100);
    start = clickButton(1);
    EXPECT_FALSE(s().setup.loaded());
    tutorial::SetupControls& c = s().setup3.ui();
    EXPECT_EQ(s().setup3.StepCount, 0);
    EXPECT_EQ(c.Label1.caption(), "");
    EXPECT_EQ(c.Label1.backColour(), platform::colours::White);
    EXPECT_EQ(c.Label4.backColour(), platform::colours::White);
    EXPECT_EQ(c.Text3.text(), "");
    EXPECT_EQ(c.Image2.picture(), nullptr);

    // And during its game page.
    h.loop.runUntil(start + (58 + 20) * 250 + 100);
    ASSERT_TRUE(s().setup4.Visible());
    mark = h.mark();
    clickButton(2);
    EXPECT_FALSE(s().setup4.loaded());
    EXPECT_TRUE(first(mark, "close okwav"));
    EXPECT_TRUE(s().setup.Visible());
}

// Lit buttons stay lit when the mouse leaves the panel for a lesson screen or for the
// main menu's uncovered strip; only the background clears them.
TEST_F(TutorialTest, LitButtonsStayLitOffThePanel) {
    openBoth();
    clickButton(2);
    h.hoverAt(button(4));
    h.hoverAt(menu().ui().quitbut);
    for (platform::Point away : {Harness::centre(s().setup.ui().Picture1), mainMenuStrip()}) {
        h.hoverAt(away);
        EXPECT_EQ(button(4).picture(), menu().PicRoll[4]);
        EXPECT_EQ(menu().ui().quitbut.picture(), menu().PicQuitAct);
    }
    h.hoverAt(background());
    EXPECT_EQ(button(4).picture(), nullptr);
    EXPECT_EQ(menu().ui().quitbut.picture(), nullptr);
}

// The screens of the list close in its order, the information pages last of those here,
// each with its unload (the pages' star sound switches the main menu's music timer on).
TEST_F(TutorialTest, CloseAllLessonsClosesTheListInItsOrder) {
    openBoth();
    for (ui::Form* f : std::initializer_list<ui::Form*>{&s().setup, &s().wheregetorvanta, &s().setup2,
                                                        &s().whatsorvanta1, &s().setup4, &s().setup3})
        f->Show();
    s().mainmenu.Timer8().setEnabled(false);
    std::size_t mark = h.mark();
    tutorial::CloseAllLessons(s());
    const std::string star = open("\\res\\wav\\star.wav", "wavfile");
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{"close setwav", "close gamewav", "close click", // setup3
                                        "close okwav", "close click",                   // setup4
                                        "close okwav", "close click",                   // setup2
                                        "close setwav", "close gamewav", "close click", // setup
                                        star, "play wavfile", star, "play wavfile"}));
    for (ui::Form* f : std::initializer_list<ui::Form*>{&s().setup, &s().setup2, &s().setup3, &s().setup4,
                                                        &s().whatsorvanta1, &s().wheregetorvanta})
        EXPECT_FALSE(f->loaded()) << f->name();
    EXPECT_TRUE(s().mainmenu.Timer8().enabled());
}

TEST_F(TutorialTest, QuitDuringALessonClosesItAndTheMusicResumes) {
    openBoth();
    clickButton(2);
    h.run(16000);
    ASSERT_TRUE(s().setup2.Visible());
    std::size_t mark = h.mark();
    h.clickAt(menu().ui().quitbut);
    EXPECT_FALSE(s().setup2.loaded());
    EXPECT_FALSE(menu().loaded());
    EXPECT_TRUE(first(mark, "close okwav"));
    h.run(200);
    EXPECT_TRUE(first(mark, "play backwav from 0"));
    EXPECT_EQ(h.display.topmost(), &s().mainmenu.ui().window);
}

} // namespace
} // namespace tutorial_test
