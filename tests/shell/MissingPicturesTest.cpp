// A picture file that cannot be loaded leaves its holder empty, says so in one line on
// standard error, and the screen that shows it shows nothing in its place and goes on.

#include "shell/ShellFixture.h"

#include "app/Screens.h"

#include <sstream>

namespace shell_test {
namespace {

// The lines of captured standard error that report a picture that could not be loaded.
std::vector<std::string> pictureErrors(const std::string& captured) {
    std::vector<std::string> out;
    std::istringstream in(captured);
    for (std::string line; std::getline(in, line);)
        if (line.find("cannot load picture") != std::string::npos) out.push_back(line);
    return out;
}

class WithoutCostsFrame : public ShellTest {
protected:
    WithoutCostsFrame() : ShellTest({"res/costs/costs3.bmp"}) {}
};

TEST_F(WithoutCostsFrame, TheSeriesShowsNothingForThatFrameAndGoesOn) {
    ::testing::internal::CaptureStderr();
    openMenu();
    std::vector<std::string> errors = pictureErrors(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("costs3.bmp"), std::string::npos);

    shell::PictureSeries& costs = menu().CostsPics;
    EXPECT_FALSE(costs.frames[3]);
    ASSERT_TRUE(costs.frames[2] && costs.frames[4]);
    h.moveTo(hotSpot(1));
    h.run(51);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[2]);
    h.run(50);
    EXPECT_FALSE(hotSpot(1).picture());
    h.run(50);
    EXPECT_EQ(hotSpot(1).picture(), costs.frames[4]);
}

class WithoutLitQuitButton : public ShellTest {
protected:
    WithoutLitQuitButton() : ShellTest({"res/buts/quitact.bmp"}) {}
};

TEST_F(WithoutLitQuitButton, EveryMoveOverTheQuitButtonSaysSoOnce) {
    openMenu();
    ::testing::internal::CaptureStderr();
    h.moveTo(hotSpot(7));
    h.run(1);
    platform::Point p = Harness::centre(hotSpot(7));
    h.move(p.x + 1, p.y);
    h.run(1);
    EXPECT_EQ(pictureErrors(::testing::internal::GetCapturedStderr()).size(), 2u);
    EXPECT_FALSE(hotSpot(7).picture());
    EXPECT_TRUE(menu().Visible());
}

class WithoutTitleFrame : public ShellTest {
protected:
    WithoutTitleFrame() : ShellTest({"res/gameani/gtits2.bmp"}) {}
};

TEST_F(WithoutTitleFrame, TheGamesPageShowsNothingForThatFrameAtEveryOpening) {
    openMenu();
    shell::GamesList& games = s().gameslist;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        games.FrameIndex = 0;
        ::testing::internal::CaptureStderr();
        h.clickAt(hotSpot(5));
        EXPECT_EQ(pictureErrors(::testing::internal::GetCapturedStderr()).size(), 1u);
        ASSERT_TRUE(games.loaded());
        h.run(100);
        EXPECT_EQ(games.FrameIndex, 2);
        EXPECT_FALSE(games.ui().Image2.picture());
        h.run(50);
        EXPECT_TRUE(games.ui().Image2.picture());
        h.clickAt(games.ui().Image1);
    }
}

} // namespace
} // namespace shell_test
