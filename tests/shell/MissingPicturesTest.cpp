// A picture file that cannot be loaded leaves its holder empty, says so in one line on
// standard error however often it is read, and the screen that shows it shows nothing in
// its place and goes on.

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

// costs3.bmp taken away, or replaced by a tiny picture of another format, or by a bitmap
// header that claims 14657 x 33023 pixels: refused at once, in one line, the frame empty.
struct SpoiltFrame {
    const char* name;
    std::string bytes; // empty: the file is taken away
    const char* reason;
    friend void PrintTo(const SpoiltFrame& f, std::ostream* os) { *os << f.name; }
};

std::string hugeBitmapHeader() {
    std::string b = "BM";
    auto put32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (std::uint32_t v : {54u, 0u, 54u, 40u, 14657u, 33023u, 0x00080001u, 0u, 0u, 0u, 0u, 0u, 0u})
        put32(v);
    return b;
}

class WithoutCostsFrame : public ShellTest, public ::testing::WithParamInterface<SpoiltFrame> {
protected:
    WithoutCostsFrame() : ShellTest({}) {
        if (GetParam().bytes.empty())
            folder_->remove("res/costs/costs3.bmp");
        else
            folder_->replace("res/costs/costs3.bmp", GetParam().bytes);
    }
};

TEST_P(WithoutCostsFrame, TheSeriesShowsNothingForThatFrameAndGoesOn) {
    ::testing::internal::CaptureStderr();
    openMenu();
    std::vector<std::string> errors = pictureErrors(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("costs3.bmp"), std::string::npos);
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];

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

INSTANTIATE_TEST_SUITE_P(
    Spoilt, WithoutCostsFrame,
    ::testing::Values(
        SpoiltFrame{"missing", "", "file not found"},
        SpoiltFrame{"gif",
                    std::string("GIF89a\x41\x39\xff\x80\0\0\0,\0\0\0\0\x41\x39\xff\x80\0\2\2L\1\0;", 28),
                    "not a BMP"},
        SpoiltFrame{"huge", hugeBitmapHeader(), "14657 x 33023"}),
    [](const ::testing::TestParamInfo<SpoiltFrame>& named) { return std::string(named.param.name); });

class WithoutLitQuitButton : public ShellTest {
protected:
    WithoutLitQuitButton() : ShellTest({"res/buts/quitact.bmp"}) {}
};

TEST_F(WithoutLitQuitButton, MovesOverTheQuitButtonSaySoInOneLineWithTheRealPath) {
    openMenu();
    ::testing::internal::CaptureStderr();
    platform::Point p = Harness::centre(hotSpot(7));
    for (int move = 0; move < 40; ++move) {
        h.move(p.x + move % 5, p.y);
        h.run(1);
        moveToBackground();
    }
    std::vector<std::string> errors = pictureErrors(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(h.folder() + "/res/buts/quitact.bmp"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\\'), std::string::npos) << errors[0];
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
        // Said at the first opening only.
        EXPECT_EQ(pictureErrors(::testing::internal::GetCapturedStderr()).size(), opening == 1 ? 1u : 0u);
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
