// The notice board: the board's entries on both screens (texts, colours, alignment, the fast
// start's time column), the lesson's load that leaves the showing to the button, its speech and
// its close at tick 44.

#include "tutorial/TutorialFixture.h"

#include "platform/TextLayout.h"
#include "tutorial/Noticeboard.h"

namespace tutorial_test {
namespace {

using platform::Alignment;
using platform::colours::Black;
using platform::colours::White;
using platform::colours::WindowBackground;
using tutorial::NoticeboardControls;

constexpr platform::OleColour kGrey = 0x00808080;

class NoticeboardTest : public WelcomeChainTest {};

TEST_F(NoticeboardTest, BothBoardsShowTheirEntriesInTheirColours) {
    struct Entry {
        const char* name;
        // A pointer to member, so that one row of the table can be applied to the controls of
        // either board.
        platform::Label NoticeboardControls::*label;
        platform::Rect pixels; // on Picture1
        const char* lesson;    // caption on noticeboard
        const char* fastStart; // caption on noticeboard2frm
        Alignment align;
    };
    using C = NoticeboardControls;
    // The rows go column by column across the board. The only caption that differs between the two
    // boards is that of Label1, "3d" against "3D".
    const Entry entries[] = {
        {"Label1", &C::Label1, {178, 135, 80, 13}, "Duke Nukem 3d", "Duke Nukem 3D", Alignment::Left},
        {"Label2", &C::Label2, {178, 146, 77, 11}, "Descent 2", "Descent 2", Alignment::Left},
        {"Label3", &C::Label3, {274, 135, 90, 13}, "SPUDNUKEM", "SPUDNUKEM", Alignment::Left},
        {"Label4", &C::Label4, {274, 146, 79, 15}, "FRAGMASTER", "FRAGMASTER", Alignment::Left},
        {"Label6", &C::Label6, {430, 135, 27, 12}, "6", "6", Alignment::Centre},
        {"Label7", &C::Label7, {432, 147, 25, 11}, "5", "5", Alignment::Centre},
        {"Label5", &C::Label5, {461, 135, 28, 11}, "1-10", "1-10", Alignment::Left},
        {"Label8", &C::Label8, {461, 147, 28, 14}, "1-10", "1-10", Alignment::Left},
    };
    openBoth();
    for (tutorial::Noticeboard* board : {&s().noticeboard, &s().noticeboard2frm}) {
        const bool fastStart = board == &s().noticeboard2frm;
        SCOPED_TRACE(board->name());
        // Shown directly, without a menu button, since the entries and not the timeline are under
        // test here.
        board->Show();
        NoticeboardControls& c = board->ui();
        // Subtracting the picture's corner makes the expected rectangles independent of where the
        // board sits on the display.
        const platform::Rect inner = c.Picture1.pixelRect();
        for (const Entry& e : entries) {
            const platform::Label& l = c.*e.label;
            EXPECT_EQ(l.caption(), fastStart ? e.fastStart : e.lesson) << e.name;
            EXPECT_EQ(l.backColour(), WindowBackground) << e.name;
            EXPECT_EQ(l.foreColour(), fastStart ? kGrey : Black) << e.name;
            EXPECT_EQ(l.alignment(), e.align) << e.name;
            platform::Rect r = l.pixelRect();
            EXPECT_EQ((platform::Rect{r.x - inner.x, r.y - inner.y, r.w, r.h}), e.pixels) << e.name;
        }
        if (!fastStart) {
            // Label9 is held by pointer and exists on the fast start's board only, so the other
            // branch must assert that it is there before using it.
            EXPECT_EQ(c.Label9, nullptr) << "the time column keeps its painted entries";
        } else {
            ASSERT_NE(c.Label9, nullptr);
            EXPECT_EQ(c.Label9->backColour(), White);
            EXPECT_EQ(c.Label9->foreColour(), kGrey);
            platform::Rect r = c.Label9->pixelRect();
            EXPECT_EQ((platform::Rect{r.x - inner.x, r.y - inner.y, r.w, r.h}),
                      (platform::Rect{366, 135, 30, 24}));
            // Wraps the caption to the label's own width with the harness font, to find which
            // words land on which row.
            std::vector<std::string> rows = platform::wrapText(c.Label9->caption(), r.w, *h.font);
            ASSERT_EQ(rows.size(), 2u) << "each row of the time column reads NOW";
            // Only the first three characters count here, as the first row may carry blanks after
            // its word.
            EXPECT_EQ(rows[0].substr(0, 3), "NOW");
            EXPECT_EQ(rows[1], "NOW");
            // Two pixels in from the right edge and one down from the top, a spot chosen to read
            // the background and not a letter.
            EXPECT_EQ(rgbAt({r.x + r.w - 2, r.y + 1}), 0xFFFFFFu) << "opaque white over the painted times";
        }
        h.run(3000);
        EXPECT_EQ(c.Label1.caption(), fastStart ? "Duke Nukem 3D" : "Duke Nukem 3d") << "no label changes";
        // Each board is taken down before the next one is shown.
        board->Unload();
    }
}

TEST_F(NoticeboardTest, TheButtonShowsTheBoardWhichCutsItsSpeechOffAtTick44) {
    openBoth();
    // Has to be longer than 44 ticks, so that the close and not the end of the file silences the
    // speech.
    h.audio.setLength("nboard.wav", 12000);
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(6);
    auto& board = s().noticeboard;
    ASSERT_TRUE(board.Visible()) << "the button's show makes it visible after its load";
    EXPECT_EQ(h.display.topmost(), &board.ui().window);

    // Stopping one tick short shows that the board does not close early.
    h.loop.runUntil(start + 43 * kTick);
    EXPECT_TRUE(board.loaded());
    h.loop.runUntil(start + 44 * kTick);
    // The log's times count from the button's show. This timeline has no blocking click, so tick
    // 44 falls at exactly 44 * kTick, with no click length added.
    EXPECT_EQ(log(mark, start), (Log{{0, clickPath()},
                                     {0, open("\\res\\speech\\nboard.wav", "nboard")},
                                     {1 * kTick, "play nboard from 0"},
                                     {44 * kTick, "close nboard"}}));
    EXPECT_TRUE(stoppedAt("nboard.wav", start + 44 * kTick)) << "a speech longer than 43 ticks is cut off";
    EXPECT_FALSE(board.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[6], 2);
}

} // namespace
} // namespace tutorial_test
