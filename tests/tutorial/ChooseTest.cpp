// Choosing a proposal: the first row lights up field by field and stays lit, the pick's
// click holds the timeline, choose ends the lesson at tick 66, and the fast start's copy
// shows its own entries and hands over to the locker room while it still holds "click".

#include "tutorial/TutorialFixture.h"

#include "platform/TextLayout.h"
#include "tutorial/Choose.h"

namespace tutorial_test {
namespace {

using platform::colours::Black;
using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::WindowText;
using platform::colours::Yellow;

class ChooseTest : public TutorialTest {};

TEST_F(ChooseTest, FirstRowLightsUpFieldByFieldAndTheLessonEndsAfterThePicksClick) {
    openBoth();
    std::size_t mark = h.mark();
    // The time of the click is the zero point: tick k falls at start + k * kTick until a blocking
    // click moves the rest.
    const platform::Millis start = clickButton(7);
    auto& screen = s().choose;
    tutorial::ChooseControls& c = screen.ui();
    ASSERT_TRUE(screen.Visible());
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{clickPath(), open("\\res\\wav\\slicclik.wav", "click"),
                                        open("\\res\\speech\\choose.wav", "choose")}));
    EXPECT_EQ(screen.Top(), 2145 + 670);
    EXPECT_EQ(screen.Left(), 2887 + 1850);
    EXPECT_EQ(screen.Width(), 7680);
    EXPECT_EQ(screen.Height(), 5760);

    struct Cell {
        platform::Label& label;
        const char* caption;
        platform::OleColour fore;
        bool enabled;
        int yellowFrom; // 0: never
    };
    // The first row is disabled with black text and lights up from left to right; the second row
    // is enabled and keeps its colours throughout.
    const Cell cells[] = {
        {c.Label1, "Duke Nukem 3D", Black, false, 27}, {c.Label2, "AVATAR", Black, false, 32},
        {c.Label3, "1-10", Black, false, 39},          {c.Label4, "6", Black, false, 41},
        {c.Label5, "Descent2", WindowText, true, 0},   {c.Label6, "Rud", WindowText, true, 0},
        {c.Label7, "7", WindowText, true, 0},          {c.Label8, "1-10", WindowText, true, 0},
    };
    // Ticks 64 and later are left to the checks below, because the click of tick 64 changes the
    // timing.
    for (int k = 1; k <= 63; ++k) {
        std::vector<SentCommand> sent = until(start + k * kTick);
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_EQ(texts(sent),
                  k == 1 ? std::vector<std::string>{"play choose from 0"} : std::vector<std::string>{});
        for (const Cell& cell : cells) {
            EXPECT_EQ(cell.label.caption(), cell.caption);
            EXPECT_EQ(cell.label.foreColour(), cell.fore);
            EXPECT_EQ(cell.label.enabled(), cell.enabled);
            // The colour before the highlight follows from enabled: white for the first row, the
            // window background for the second. Label2, for example, is white up to tick 31 and
            // yellow from 32 on.
            const platform::OleColour design = cell.enabled ? WindowBackground : White;
            EXPECT_EQ(cell.label.backColour(), cell.yellowFrom && k >= cell.yellowFrom ? Yellow : design)
                << cell.caption;
        }
    }

    std::vector<SentCommand> click = until(start + 64 * kTick);
    ASSERT_EQ(texts(click), std::vector<std::string>{"play click from 0 wait"});
    EXPECT_EQ(click[0].result, 0u);
    // Without the blocking click, tick 66 would end the lesson at this time. Nothing may be sent
    // yet, and the form must still be loaded.
    EXPECT_TRUE(until(start + 66 * kTick).empty()) << "the click holds the timeline";
    EXPECT_TRUE(screen.loaded());
    // The click delays the end by its own length, so the closes come at 66 ticks plus kClickMs.
    std::vector<SentCommand> end = until(start + 66 * kTick + kClickMs);
    EXPECT_EQ(texts(end), (std::vector<std::string>{"close click", "close choose"}));
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0].at, start + 66 * kTick + kClickMs);
    EXPECT_FALSE(screen.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[7], 2);
}

// choose leaves the time column to the board's painted entries, one "NOW" in each row, where
// its copy lays Label9 over them.
TEST_F(ChooseTest, TheTimeColumnShowsTheBoardsOwnEntries) {
    openBoth();
    clickButton(7);
    tutorial::ChooseControls& c = s().choose.ui();
    const platform::Rect pic = c.Picture1.pixelRect();
    // At 15 twips to the pixel, 5490 gives 366, 2025 gives 135, and 405 by 435 gives 27 by 29.
    const platform::Rect times{pic.x + 366, pic.y + 135, 27, 29}; // 5490, 2025, 405 x 435 twips
    // No control may overlap the column, or the pixels counted below could be a label's and not
    // the board's.
    for (const platform::Control* child : c.Picture1.children())
        EXPECT_TRUE(child->pixelRect().intersected(times).empty());
    // The column is read as two rows of 12 pixels, so that an entry in one row cannot make up for
    // a blank in the other.
    for (int top : {times.y, times.y + 12}) {
        int ink = 0;
        for (int y = top; y < top + 12; ++y)
            for (int x = times.x; x < times.right(); ++x)
                ink += rgbAt({x, y}) != 0xFFFFFFu;
        // More than 15 of the 27 x 12 = 324 pixels must differ from white, enough to tell
        // lettering from a few stray dots.
        EXPECT_GT(ink, 15) << "row at " << top - pic.y;
    }
}

TEST_F(ChooseTest, FastStartCopyShowsItsOwnEntriesAndHandsOverToTheLockerRoom) {
    openBoth();
    std::size_t mark = h.mark();
    auto& screen = s().choose2;
    screen.Show(); // as the fast start's notice board shows it
    const platform::Millis start = h.now();
    tutorial::Choose2Controls& c = screen.ui();
    EXPECT_EQ(screen.Top(), 2145 + 680);
    EXPECT_EQ(screen.Left(), 2887 + 1860);
    // No button was pressed, so the list lacks the button click that opens the other runs.
    EXPECT_EQ(lessonCommands(mark), (std::vector<std::string>{open("\\res\\wav\\slicclik.wav", "click"),
                                                              open("\\res\\speech\\choose.wav", "choose")}));

    struct Cell {
        platform::Label& label;
        const char* caption;
        platform::OleColour back;
        bool enabled;
    };
    // Label9 belongs to this copy alone and covers the time column. It is white like the first row
    // but enabled like the second, which is why colour and state are listed separately here.
    for (const Cell& cell :
         {Cell{c.Label1, "Duke Nukem 3D", White, false}, Cell{c.Label2, "SPUDNUKEM", White, false},
          Cell{c.Label9, "NOW NOW", White, true}, Cell{c.Label4, "6", White, false},
          Cell{c.Label3, "1-10", White, false}, Cell{c.Label5, "Descent2", WindowBackground, true},
          Cell{c.Label6, "FRAGMASTER", WindowBackground, true}, Cell{c.Label7, "5", WindowBackground, true},
          Cell{c.Label8, "1-10", WindowBackground, true}}) {
        EXPECT_EQ(cell.label.caption(), cell.caption);
        EXPECT_EQ(cell.label.backColour(), cell.back) << cell.caption;
        EXPECT_EQ(cell.label.foreColour(), tutorial::kListGrey) << cell.caption;
        EXPECT_EQ(cell.label.enabled(), cell.enabled) << cell.caption;
    }
    // One "NOW" in each row of the time column.
    std::vector<std::string> now = platform::wrapText(c.Label9.caption(), c.Label9.pixelRect().w, *h.font);
    ASSERT_EQ(now.size(), 2u);
    // Only the first three characters are compared, so a blank kept at the line break does not
    // matter.
    EXPECT_EQ(now[0].substr(0, 3), "NOW");
    EXPECT_EQ(now[1], "NOW");

    // By tick 41 the last field of the first row, Label4, is lit as well, while Label9 keeps its
    // white.
    until(start + 41 * kTick);
    for (platform::Label* l : {&c.Label1, &c.Label2, &c.Label3, &c.Label4})
        EXPECT_EQ(l->backColour(), Yellow);
    EXPECT_EQ(c.Label9.backColour(), White);

    // Runs to one millisecond before the end and drops what was sent, so that handOver holds the
    // commands of the last tick alone.
    until(start + 66 * kTick + kClickMs - 1);
    std::vector<SentCommand> handOver = until(start + 66 * kTick + kClickMs);
    // The locker room opens its sounds before choose2 closes its own. Its open of "click" is the
    // fourth command and fails because the alias is taken; the close that follows then frees
    // choose2's sound.
    EXPECT_EQ(texts(handOver), (std::vector<std::string>{open("\\res\\speech\\locker2.wav", "lock2"),
                                                         open("\\res\\speech\\join.wav", "join"),
                                                         open("\\res\\speech\\!challen.wav", "challen"),
                                                         open("\\res\\wav\\slicclik.wav", "click"),
                                                         "close click", "close choose"}));
    ASSERT_EQ(handOver.size(), 6u);
    EXPECT_EQ(handOver[3].result, platform::mcierr::AliasInUse) << "choose2 still holds click";
    EXPECT_FALSE(screen.loaded());
    auto& locker = s().lockerRm3;
    ASSERT_TRUE(locker.Visible());
    EXPECT_EQ(locker.Top(), 2145 + 640);
    EXPECT_EQ(locker.Left(), 2887 + 1830);
    EXPECT_EQ(h.display.topmost(), &locker.ui().window);
    // The locker room's own lesson is not part of this test, so it is unloaded here without being
    // run.
    locker.Unload();
}

} // namespace
} // namespace tutorial_test
