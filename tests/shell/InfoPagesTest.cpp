// The information pages: the drone loop, the split return of the costs page, the star
// sound of the two star pages, and the two installer buttons.

#include "shell/ShellFixture.h"

#include "app/Screens.h"

#include <cstdio>

namespace shell_test {
namespace {

TEST_F(ShellTest, CostsDroneStartsAgainEvery4730To4830ms) {
    openMenu();
    std::size_t mark = h.mark();
    clickHotSpot(1);
    h.run(10000);

    std::vector<SentCommand> plays = sent(mark, "play drone from 0");
    ASSERT_EQ(plays.size(), 3u) << "the load's start and two restarts in ten seconds";
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].at - plays[i - 1].at, 4730);
        EXPECT_LE(plays[i].at - plays[i - 1].at, 4830);
    }
    // Between the restarts only the position is asked; a restart closes, opens and plays at once.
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

TEST_F(ShellTest, StarPageUnloadedByAnotherScreenPlaysTheStarAndSwitchesTheMusicLoopOn) {
    openMenu();
    clickHotSpot(2);
    ASSERT_FALSE(menu().Timer8().enabled());
    std::size_t mark = h.mark();
    s().wheregetorvanta.Unload();
    std::vector<std::string> unload{openStar(), "play wavfile"};
    EXPECT_EQ(h.since(mark), unload) << "no close drone and no reopening of the music";
    EXPECT_TRUE(menu().Timer8().enabled());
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
