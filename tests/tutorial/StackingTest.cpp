// Where lesson controls overlap, the one in front shows on the composed display: the
// locker room's second player row over the bottom of the first, and the set-up game
// page's third installed row, filled at tick 14, over the list of the two installed games.

#include "tutorial/TutorialFixture.h"

namespace tutorial_test {
namespace {

// Dark pixels (text) in a rectangle of the display.
int inkIn(Tutorial& t, platform::Rect r) {
    int ink = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const std::uint32_t c = t.rgbAt({x, y});
            ink += ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 3 * 0x70;
        }
    return ink;
}

// Label8 ("Splarg", top 1230 twips) lies in front of Label7 ("DNA", down to 1275): the top
// of "Splarg" shows in the three rows where the two overlap.
TEST_F(TutorialTest, TheLockerRoomsSecondRowShowsOverTheFirst) {
    openBoth();
    tutorial::LockerRm3& room = s().lockerRm3;
    room.Show();
    const platform::Rect splarg = room.ui().Label8.pixelRect();
    const platform::Rect dna = room.ui().Label7.pixelRect();
    ASSERT_EQ(dna.y + dna.h - splarg.y, 3) << "1275 - 1230 twips";
    EXPECT_GT(inkIn(*this, {splarg.x, splarg.y, splarg.w, 3}), 3) << "Splarg's top in the overlap";
    EXPECT_GT(inkIn(*this, {dna.x, dna.y, dna.w, dna.h - 3}), 10) << "DNA above it";
}

// Label2 and Label3, the third installed row, lie inside Label4 (the two installed games,
// 2655 to 3855 twips): blank until tick 14, then the added game's name and path show.
class ThirdInstalledRow : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThirdInstalledRow, ShowsInFrontOfTheInstalledListFromTick14) {
    openBoth();
    tutorial::Setup2& page = GetParam() ? s().setup4 : s().setup2;
    page.Show();
    const platform::Millis shown = h.now();
    const platform::Rect name = page.ui().Label2.pixelRect(), path = page.ui().Label3.pixelRect();
    h.loop.runUntil(shown + 13 * kTick + 10);
    ASSERT_EQ(page.StepCount, 13);
    EXPECT_EQ(inkIn(*this, name), 0);
    EXPECT_EQ(inkIn(*this, path), 0);
    h.loop.runUntil(shown + 14 * kTick + 10);
    ASSERT_EQ(page.StepCount, 14);
    EXPECT_GT(inkIn(*this, name), 30) << "Duke Nukem 3D";
    EXPECT_GT(inkIn(*this, path), 30) << "C:\\DUKE3D\\DUKE3D.EXE";
    EXPECT_GT(inkIn(*this, page.ui().Label4.pixelRect()), 100) << "the two installed games still show";
}

INSTANTIATE_TEST_SUITE_P(SetUpGamePage, ThirdInstalledRow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return std::string(named.param ? "setup4" : "setup2");
                         });

} // namespace
} // namespace tutorial_test
