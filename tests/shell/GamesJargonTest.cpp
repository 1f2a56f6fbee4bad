// The games page's title animation across openings, and the jargon page's tabs.

#include "shell/ShellFixture.h"

#include "app/Screens.h"

namespace shell_test {
namespace {

class GamesTest : public ShellTest {
protected:
    shell::GamesList& games() { return s().gameslist; }
    const platform::Picture& frame(int n) { return games().TitlePics[static_cast<std::size_t>(n)]; }
    const platform::Picture& shown() { return games().ui().Image2.picture(); }
    void returnToMenu() {
        h.clickAt(games().ui().Image1);
        h.run(200);
    }
};

TEST_F(GamesTest, DroneStartsOnlyOnceEveryFrameIsLoadedAndTheHourglassGoes) {
    openMenu();
    int loadedAtPlay = -1;
    int pointerAtOpen = -1;
    auto record = h.mci.observer;
    h.mci.observer = [&](std::string_view text, std::string_view reply, std::uint32_t result) {
        if (text == openDrone()) pointerAtOpen = menu().MousePointer();
        if (text == "play drone from 0") {
            loadedAtPlay = 0;
            for (int n = 1; n <= shell::GamesList::kTitleFrames; ++n)
                loadedAtPlay += frame(n) != nullptr;
        }
        record(text, reply, result);
    };
    h.clickAt(hotSpot(5));
    EXPECT_EQ(pointerAtOpen, platform::pointers::Hourglass);
    EXPECT_EQ(loadedAtPlay, 91);
    EXPECT_EQ(menu().MousePointer(), platform::pointers::Arrow);
    EXPECT_FALSE(shown()) << "nothing until the first tick of Timer1";
}

TEST_F(GamesTest, AnimationStartsAtFrameOneAndResumesNearWhereItWasLeft) {
    openMenu();
    h.clickAt(hotSpot(5));
    h.run(50);
    ASSERT_TRUE(frame(1));
    EXPECT_EQ(shown(), frame(1));
    h.run(2950);
    const int left = games().FrameIndex;
    EXPECT_EQ(left, 60);
    EXPECT_EQ(shown(), frame(left));
    returnToMenu();
    EXPECT_EQ(games().FrameIndex, left) << "kept across the closing";

    h.run(2000);
    h.clickAt(hotSpot(5));
    EXPECT_FALSE(shown()) << "a new opening starts with an empty image";
    h.run(50);
    EXPECT_EQ(games().FrameIndex, left + 1);
    EXPECT_EQ(shown(), frame(left + 1));
}

TEST_F(GamesTest, FrameNinetyOneIsFollowedByFrameOne) {
    openMenu();
    games().FrameIndex = 89;
    h.clickAt(hotSpot(5));
    std::vector<int> sequence;
    for (int i = 0; i < 4; ++i) {
        h.run(50);
        sequence.push_back(games().FrameIndex);
        EXPECT_EQ(shown(), frame(games().FrameIndex));
    }
    EXPECT_EQ(sequence, (std::vector<int>{90, 91, 1, 2}));
}

TEST_F(GamesTest, DroneLoopsBesideTheAnimation) {
    openMenu();
    std::size_t mark = h.mark();
    h.clickAt(hotSpot(5));
    h.run(5000);
    std::vector<SentCommand> plays = sent(mark, "play drone from 0");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_GE(plays[1].at - plays[0].at, 4730);
    EXPECT_LE(plays[1].at - plays[0].at, 4830);
    EXPECT_EQ(games().FrameIndex, 100 % 91);
}

class JargonTest : public ShellTest {
protected:
    shell::Jargon& jargon() { return s().jargon; }
    const platform::Picture& page() { return jargon().ui().picture1.picture(); }
    // A pixel of the composed display at (x, y) of the page.
    std::uint32_t pagePixel(int x, int y) {
        platform::Rect r = h.pixelRect(jargon());
        return h.pixel(r.x + x, r.y + y);
    }
};

TEST_F(JargonTest, TabsSwitchBetweenTermsAndIconsAndEachOpeningStartsOnItsOwnPicture) {
    openMenu();
    h.clickAt(hotSpot(6));
    ASSERT_TRUE(jargon().PicTerms && jargon().PicIcons);
    const platform::Picture own = page();
    ASSERT_TRUE(own);
    EXPECT_NE(own, jargon().PicTerms);
    EXPECT_NE(own, jargon().PicIcons);

    // A pixel where the two pages differ shows which one is on the display.
    int px = -1, py = -1;
    for (int y = 0; y < 480 && px < 0; y += 7)
        for (int x = 0; x < 640; x += 7)
            if (jargon().PicTerms->pixel(x, y) != jargon().PicIcons->pixel(x, y)) {
                px = x;
                py = y;
                break;
            }
    ASSERT_GE(px, 0) << "the terms and icons pages look alike";

    std::size_t mark = h.mark();
    h.clickAt(jargon().ui().Image1);
    EXPECT_EQ(page(), jargon().PicIcons);
    EXPECT_EQ(pagePixel(px, py), jargon().PicIcons->pixel(px, py));
    h.clickAt(jargon().ui().Image2);
    EXPECT_EQ(page(), jargon().PicTerms);
    EXPECT_EQ(pagePixel(px, py), jargon().PicTerms->pixel(px, py));
    h.clickAt(jargon().ui().Image2);
    EXPECT_EQ(page(), jargon().PicTerms);
    for (const std::string& t : naming(mark, "drone"))
        EXPECT_EQ(t, "status drone position") << "the drone goes on";
    EXPECT_TRUE(jargon().ui().Timer1.enabled());

    h.clickAt(jargon().ui().Image1);
    h.clickAt(jargon().ui().Image3);
    h.run(200);
    EXPECT_FALSE(jargon().loaded());
    h.clickAt(hotSpot(6));
    EXPECT_EQ(page(), own);
}

} // namespace
} // namespace shell_test
