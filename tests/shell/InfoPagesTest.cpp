// The information pages: the drone loop of every page, the split return of the costs page,
// the star sound of the two star pages, the two installer buttons, and the shared drone.

#include "shell/ShellFixture.h"

#include "app/Screens.h"
#include "tutorial/LessonScreens.h"

#include <cstdio>

namespace shell_test {
namespace {

// Every page's drone loop: between the restarts only the position is asked; a restart
// closes, opens and plays at once, 4730 to 4830 ms after the previous start.
class DroneLoop : public ShellTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(DroneLoop, StartsAgainEvery4730To4830ms) {
    openMenu();
    std::size_t mark = h.mark();
    clickHotSpot(GetParam().hotSpot);
    h.run(10000);

    std::vector<SentCommand> plays = sent(mark, "play drone from 0");
    ASSERT_EQ(plays.size(), 3u) << "the load's start and two restarts in ten seconds";
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].at - plays[i - 1].at, 4730);
        EXPECT_LE(plays[i].at - plays[i - 1].at, 4830);
    }
    std::vector<std::string> drone = naming(mark, "drone");
    std::vector<std::string> expected{openDrone(), "play drone from 0"};
    for (int restart = 0; restart < 2; ++restart) {
        for (int tick = 0; tick < 48; ++tick)
            expected.push_back("status drone position");
        expected.insert(expected.end(), {"close drone", openDrone(), "play drone from 0"});
    }
    drone.resize(std::min(drone.size(), expected.size()));
    EXPECT_EQ(drone, expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, DroneLoop, ::testing::ValuesIn(kPages), pageName);

TEST_F(ShellTest, CostsReturnStopsTheDroneOnThePressAndLeavesOnlyWithTheClick) {
    openMenu();
    clickHotSpot(1);
    h.run(1000);
    shell::Costs1& costs = s().costs1;
    std::size_t mark = h.mark();
    pressAndReleaseElsewhere(costs.ui().Image1, pageBackground(costs));
    h.run(6000);
    EXPECT_EQ(naming(mark, "drone"), std::vector<std::string>{"close drone"});
    EXPECT_TRUE(costs.loaded() && costs.Visible()) << "the page stays, silent";
    EXPECT_FALSE(costs.ui().Timer1.enabled());
    EXPECT_FALSE(first(mark, "play backwav from 0"));

    mark = h.mark();
    click(costs.ui().Image1);
    platform::Millis returned = h.now();
    h.run(200);
    EXPECT_FALSE(costs.loaded());
    auto replayed = first(mark, "play backwav from 0");
    ASSERT_TRUE(replayed);
    EXPECT_LE(replayed->at - returned, 100);
}

TEST_F(ShellTest, StarSoundIsHeardAtTheFirstCloseOfAStarPageOnly) {
    openMenu();
    clickHotSpot(4);
    h.run(500);
    std::size_t mark = h.mark();
    click(s().whatsorvanta1.ui().Image1);
    std::vector<std::string> ret{"close drone", openBackwav(), openStar(), "play wavfile"};
    EXPECT_EQ(h.since(mark), ret);
    EXPECT_EQ(first(mark, openStar())->result, 0u);
    EXPECT_TRUE(menu().Timer8().enabled());
    h.run(300);
    long long early = position("wavfile");
    EXPECT_GT(early, 200) << "the star plays beside the menu's music";
    EXPECT_TRUE(first(mark, "play backwav from 0"));

    h.run(5000);
    long long end = position("wavfile");
    EXPECT_GT(end, early);

    clickHotSpot(2);
    h.run(500);
    mark = h.mark();
    click(s().wheregetorvanta.ui().Image1);
    EXPECT_EQ(h.since(mark), ret);
    EXPECT_NE(first(mark, openStar())->result, 0u) << "wavfile is still open";
    h.run(300);
    EXPECT_EQ(position("wavfile"), end) << "the plain play of a sound at its end plays nothing";
}

// The tutorial's close-all closes the two star pages when they are open: their unload plays
// the star and switches the menu's music loop on, but nothing closes the drone, which plays
// on with no loop left; a page that is not open is not touched.
struct CloseAllCase {
    const char* name;
    int hotSpot; // 0: no page open
    bool musicLoopBefore;
    friend void PrintTo(const CloseAllCase& c, std::ostream* os) { *os << c.name; }
};

class CloseAll : public ShellTest, public ::testing::WithParamInterface<CloseAllCase> {};

TEST_P(CloseAll, StarPagesPlayTheStarAndSwitchTheMusicLoopOn) {
    const CloseAllCase& c = GetParam();
    openMenu();
    if (c.hotSpot) {
        clickHotSpot(c.hotSpot);
        h.run(1000);
    } else if (!c.musicLoopBefore) {
        pressAndReleaseElsewhere(hotSpot(1), menuBackground());
    }
    ASSERT_EQ(menu().Timer8().enabled(), c.musicLoopBefore);
    std::size_t mark = h.mark();
    tutorial::CloseAllLessons(s());

    if (!c.hotSpot) {
        EXPECT_TRUE(h.since(mark).empty());
        EXPECT_EQ(menu().Timer8().enabled(), c.musicLoopBefore);
        return;
    }
    EXPECT_FALSE(s().whatsorvanta1.loaded() || s().wheregetorvanta.loaded());
    std::vector<std::string> unload{openStar(), "play wavfile"};
    EXPECT_EQ(h.since(mark), unload) << "no close drone and no reopening of the music";
    EXPECT_TRUE(menu().Timer8().enabled());
    long long drone = position("drone");
    h.run(1000);
    EXPECT_EQ(position("drone"), drone + 1000) << "the drone plays on";
    EXPECT_FALSE(first(mark, "close drone"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CloseAll,
    ::testing::Values(CloseAllCase{"NoPageMusicOn", 0, true}, CloseAllCase{"NoPageMusicOff", 0, false},
                      CloseAllCase{"whatsorvanta1", 4, false}, CloseAllCase{"wheregetorvanta", 2, false}),
    [](const ::testing::TestParamInfo<CloseAllCase>& named) { return std::string(named.param.name); });

// Two pages open at once share the one drone: the second page's open fails and its play
// starts the shared sound again; a return on either closes it for both, and the other
// page's loop then asks after a closed alias, which changes nothing.
TEST_F(ShellTest, TwoPagesOpenAtOnceShareTheDrone) {
    openMenu();
    clickHotSpot(1);
    h.run(1000);
    std::size_t mark = h.mark();
    s().whatsorvanta1.Show(); // as the menu's click on its hot spot does
    auto open = first(mark, openDrone());
    auto play = first(mark, "play drone from 0");
    ASSERT_TRUE(open && play);
    EXPECT_NE(open->result, 0u) << "costs1 holds the drone";
    EXPECT_EQ(play->result, 0u);
    EXPECT_EQ(position("drone"), 0) << "the shared drone starts again";

    h.run(6000);
    EXPECT_EQ(sent(mark, "play drone from 0").size(), 2u) << "the load's play and one restart";
    EXPECT_EQ(sent(mark, "close drone").size(), 1u);

    click(s().whatsorvanta1.ui().Image1);
    EXPECT_FALSE(s().whatsorvanta1.loaded());
    mark = h.mark();
    h.run(6000);
    EXPECT_TRUE(s().costs1.loaded() && s().costs1.ui().Timer1.enabled());
    for (const std::string& t : naming(mark, "drone"))
        EXPECT_EQ(t, "status drone position");
    EXPECT_GE(naming(mark, "drone").size(), 59u);
}

// A missing drone makes every tick of the page's loop ask after a closed alias: nothing
// more is sent, and the page and its return work as ever.
class WithoutDrone : public ShellTest {
protected:
    WithoutDrone() : ShellTest({"res/wav/drone.wav"}) {}
};

TEST_F(WithoutDrone, ThePageLoopChangesNothing) {
    openMenu();
    clickHotSpot(1);
    std::size_t mark = h.mark();
    h.run(10000);
    std::vector<std::string> drone = naming(mark, "drone");
    EXPECT_EQ(drone.size(), 100u);
    for (const std::string& t : drone)
        EXPECT_EQ(t, "status drone position");
    click(s().costs1.ui().Image1);
    h.run(200);
    EXPECT_FALSE(s().costs1.loaded());
    EXPECT_TRUE(first(mark, "play backwav from 0"));
}

// A drone shorter than the loop point plays once per opening: its position stops below
// the threshold and the loop never starts it again.
TEST_F(ShellTest, DroneShorterThanTheLoopPointPlaysOncePerOpening) {
    h.audio.setLength("drone.wav", 3000);
    openMenu();
    std::size_t mark = h.mark();
    clickHotSpot(1);
    h.run(10000);
    EXPECT_EQ(sent(mark, "play drone from 0").size(), 1u);
    EXPECT_TRUE(sent(mark, "close drone").empty());
}

TEST_F(ShellTest, ScreensaverInstallerStartsAtEachClickAndThePageStaysSilent) {
    openMenu();
    clickHotSpot(3);
    h.run(700);
    shell::InstallScrnSaver& page = s().installscrnsaver;
    std::size_t mark = h.mark();
    click(page.ui().Image2);
    h.run(300);
    click(page.ui().Image2);
    h.run(6000);

    const std::string setup = h.withFolder("{F}\\res\\ssaver\\setup.exe");
    EXPECT_EQ(h.process.started, (std::vector<std::string>{setup, setup}));
    EXPECT_EQ(naming(mark, "drone"), (std::vector<std::string>{"close drone", "close drone"}));
    EXPECT_TRUE(page.loaded() && page.Visible());
    EXPECT_FALSE(page.ui().Timer1.enabled());
    EXPECT_FALSE(first(mark, "play backwav from 0"));
    EXPECT_TRUE(h.backend.messages().empty());

    mark = h.mark();
    click(page.ui().Image1);
    h.run(200);
    EXPECT_FALSE(page.loaded());
    EXPECT_TRUE(first(mark, "play backwav from 0"));
}

TEST_F(ShellTest, ScreensaverInstallerThatCannotStartShowsOneBoxAndKeepsThePage) {
    openMenu();
    clickHotSpot(3);
    h.run(700);
    shell::InstallScrnSaver& page = s().installscrnsaver;
    h.process.refuseStart = true;
    std::size_t mark = h.mark();
    click(page.ui().Image2);
    h.run(1000);

    ASSERT_EQ(h.backend.messages().size(), 1u);
    EXPECT_NE(h.backend.messages()[0].text.find("could not be started"), std::string::npos);
    EXPECT_TRUE(page.loaded() && page.Visible());
    EXPECT_FALSE(page.ui().Timer1.enabled());
    EXPECT_EQ(naming(mark, "drone"), std::vector<std::string>{"close drone"});

    click(page.ui().Image1);
    h.run(200);
    EXPECT_FALSE(page.loaded()) << "the return still works";
    EXPECT_EQ(h.backend.messages().size(), 1u);
    EXPECT_TRUE(first(mark, "play backwav from 0"));
}

TEST_F(ShellTest, WhereToGetInstallerEndsTheProgramAtOnceWithNoStarSound) {
    openMenu();
    clickHotSpot(2);
    h.run(700);
    EXPECT_EXIT(
        {
            h.mci.observer = [](std::string_view text, std::string_view, std::uint32_t) {
                std::fprintf(stderr, "sent: %.*s\n", static_cast<int>(text.size()), text.data());
            };
            click(s().wheregetorvanta.ui().Image2);
            std::fprintf(stderr, "the click returned\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "sent: close drone\nprocess ended with status 0\n$");
}

} // namespace
} // namespace shell_test
