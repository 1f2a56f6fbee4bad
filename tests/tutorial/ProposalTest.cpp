// The proposal lesson: the notice board's create target and click, its close at tick 28
// whose unload shows the form; the form's highlights, OK target, click and locker-room
// ending at the ticks of its table; and a lesson button pressed during either screen,
// which closes both within the one close-all step.

#include "tutorial/LessonTicks.h"

#include "tutorial/LessonScreens.h"
#include "tutorial/Newprop.h"
#include "tutorial/Noticeboard2.h"

namespace tutorial_test {
namespace {

using platform::colours::Black;
using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::WindowText;
using platform::colours::Yellow;

constexpr std::uint32_t kCreateColour = 0x00FF12, kOkColour = 0x00FF13;

class ProposalTest : public TutorialTest {
protected:
    // The files are replaced in the constructor, before a test opens any screen, so each load
    // picks up the coloured targets.
    ProposalTest() {
        folder.replace("res/target/tcreate2.bmp", solidBmp(65, 65, kCreateColour));
        folder.replace("res/target/tok31.bmp", solidBmp(64, 64, kOkColour));
    }

    // What the form's load sends, in order. Both the hand-over test and the lesson-button test
    // need it, because closing the board always brings these opens with it.
    std::vector<std::string> formOpenings() const {
        return {open("\\res\\speech\\create2.wav", "create2"), open("\\res\\speech\\create3.wav", "create3"),
                open("\\res\\wav\\slicclik.wav", "click")};
    }
    // The moment newprop's load ran: the board's tick 28, after its blocking click.
    platform::Millis runBoard(platform::Millis start) {
        // The board's click at tick 26 holds up its timeline while it sounds, so the ticks after
        // it come later by kClickMs. The moment returned serves as tick zero of the form.
        const platform::Millis handOver = start + 28 * kTick + kClickMs;
        h.loop.runUntil(handOver);
        return handOver;
    }
};

TEST_F(ProposalTest, NoticeBoardBlinksCreateClicksAndItsCloseShowsTheForm) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(9);
    auto& board = s().noticeboard2;
    tutorial::Noticeboard2Controls& c = board.ui();
    ASSERT_TRUE(board.Visible()) << "the button's show makes it visible";
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{clickPath(), open("\\res\\speech\\make.wav", "make"),
                                        open("\\res\\wav\\slicclik.wav", "click")}));
    EXPECT_EQ(board.Top(), 2145 + 680);
    EXPECT_EQ(board.Left(), 2887 + 1860);
    EXPECT_EQ(board.Width(), 7680);
    EXPECT_EQ(board.Height(), 5760);
    // Holds a reference to the live label, so the checks below read the control itself and not a
    // copy.
    struct Cell {
        platform::Label& label;
        const char* caption;
        platform::OleColour fore;
        platform::Alignment align;
    };
    using A = platform::Alignment;
    // Labels 1, 3, 5 and 6 are Black and labels 2, 4, 7 and 8 WindowText. The table keeps the two
    // colours apart because the stored colour value is compared.
    for (const Cell& cell :
         {Cell{c.Label1, "Duke Nukem 3d", Black, A::Left}, Cell{c.Label2, "Descent 2", WindowText, A::Left},
          Cell{c.Label3, "Spud Nukem", Black, A::Left}, Cell{c.Label4, "FragMiester", WindowText, A::Left},
          Cell{c.Label6, "6", Black, A::Centre}, Cell{c.Label7, "5", WindowText, A::Centre},
          Cell{c.Label5, "1-10", Black, A::Left}, Cell{c.Label8, "1-10", WindowText, A::Left}}) {
        EXPECT_EQ(cell.label.caption(), cell.caption);
        EXPECT_EQ(cell.label.backColour(), WindowBackground) << cell.caption;
        EXPECT_EQ(cell.label.foreColour(), cell.fore) << cell.caption;
        EXPECT_EQ(cell.label.alignment(), cell.align) << cell.caption;
    }

    // Stops at 25 because the next tick sends the blocking click, whose timing is checked
    // separately. Each call to until runs the loop to that tick and returns what was sent on the
    // way.
    for (int k = 1; k <= 25; ++k) {
        std::vector<SentCommand> sent = until(start + k * kTick);
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_EQ(texts(sent),
                  k == 1 ? std::vector<std::string>{"play make from 0"} : std::vector<std::string>{});
        // The target is on at 20 and 21, off at 22 and 23, and on again from 24, from where it
        // stays.
        const bool shown = k >= 20 && !(k == 22 || k == 23);
        EXPECT_EQ(c.Image1.picture(), shown ? board.PicTarget : nullptr);
    }
    // Reads the display as well, since the checks above only show that the image holds the
    // picture.
    EXPECT_EQ(rgbOver(c.Image1), kCreateColour);

    std::vector<SentCommand> click = until(start + 26 * kTick);
    ASSERT_EQ(texts(click), std::vector<std::string>{"play click from 0 wait"});
    // The command is due at tick 26 but is logged with the moment it comes back, one click length
    // later.
    EXPECT_EQ(click[0].at, start + 26 * kTick + kClickMs) << "the click is heard whole";
    // One millisecond before the hand-over, the last moment at which the board is still there to
    // be looked at.
    until(start + 28 * kTick + kClickMs - 1);
    EXPECT_EQ(c.Image1.picture(), board.PicTarget) << "the mark stays until the board closes";

    std::vector<SentCommand> handOver = until(start + 28 * kTick + kClickMs);
    // The board's closes must come before the form's opens. Both screens use the alias "click",
    // and an open of an alias still held is refused, which the result check below would show.
    std::vector<std::string> expected{"close click", "close make"};
    for (const std::string& o : formOpenings())
        expected.push_back(o);
    EXPECT_EQ(texts(handOver), expected);
    for (const SentCommand& sc : handOver)
        EXPECT_EQ(sc.result, 0u) << sc.text << ": the board let go of click before the form opened it";
    EXPECT_FALSE(board.loaded());
    ASSERT_TRUE(s().newprop.Visible());
    EXPECT_EQ(h.display.topmost(), &s().newprop.ui().window);
}

TEST_F(ProposalTest, FormLightsItsFieldsClicksOkAndEndsOnTheLockerRoom) {
    openBoth();
    // All ticks below count from the form's load, which already includes the length of the board's
    // click.
    const platform::Millis start = runBoard(clickButton(9));
    auto& form = s().newprop;
    tutorial::NewpropControls& c = form.ui();
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(c.Picture1.picture(), form.PicBack);
    EXPECT_NE(form.PicBack, nullptr);
    EXPECT_NE(form.PicLocker, nullptr);
    EXPECT_TRUE(c.Picture1.border());
    // The form is 30 larger each way than the notice board, 7710 by 5790 against 7680 by 5760.
    EXPECT_EQ(form.Width(), 7710);
    EXPECT_EQ(form.Height(), 5790);
    EXPECT_EQ(form.Top(), 2145 + 655);
    EXPECT_EQ(form.Left(), 2887 + 1830);

    struct Field {
        platform::Label& label;
        const char* caption;
        // The back colour the field starts with, expected until the field lights up and throughout
        // for a field that never does.
        platform::OleColour design;
        bool lit; // yellow from tick 8 (Label1) or 10 to tick 27, white from 28
    };
    const Field fields[] = {
        {c.Label1, "Duke Nukem 3D", WindowBackground, true},
        {c.Label2, "(No Club Selected)", WindowBackground, false},
        {c.Label3, "Big Red Racing", White, false},
        {c.Label7, "22", WindowBackground, true},
        {c.Label6, "06", White, true},
        {c.Label5, "17", White, true},
        {c.Label4, "02", White, true},
    };
    // Label1 is recognised by its address and lights two ticks before the other lit fields.
    auto litFrom = [&](const Field& f) { return &f.label == &c.Label1 ? 8 : 10; };
    // The form has one blocking click of its own, at tick 27; naming it here lets the ticks after
    // it be expected later by the length of the click.
    LessonTicks ticks(*this, start, {27});
    for (int k = 1; k <= 65; ++k) {
        std::vector<SentCommand> sent = ticks.to(k);
        SCOPED_TRACE("tick " + std::to_string(k));
        std::vector<std::string> want;
        if (k == 1) want = {"play create2 from 0"};
        if (k == 27) want = {"play click from 0 wait"};
        if (k == 29) want = {"play create3 from 0"};
        EXPECT_EQ(texts(sent), want);
        for (const Field& f : fields) {
            EXPECT_EQ(f.label.caption(), f.caption);
            EXPECT_EQ(f.label.foreColour(), WindowText);
            platform::OleColour back = f.design;
            // Once the highlight ends, a lit field turns white whatever it started with. Label7
            // goes from WindowBackground at tick 9 to yellow at 10 and to white at 28, so it does
            // not return to its first colour.
            if (f.lit && k >= litFrom(f)) back = k < 28 ? Yellow : White;
            EXPECT_EQ(f.label.backColour(), back) << f.caption;
            // The labels must vanish on the same tick as the locker room replaces the form, or
            // they would stand on top of the new picture.
            EXPECT_EQ(f.label.visible(), k < 46) << f.caption;
        }
        // On at 22 and 23, off at 24 and 25, on from 26 to 28. The target outlives the click at 27
        // by one tick and is gone at 29.
        const bool ok = k == 22 || k == 23 || (k >= 26 && k <= 28);
        EXPECT_EQ(c.Image2.picture(), ok ? form.PicTarget : nullptr);
        EXPECT_EQ(c.Picture1.picture(), k < 46 ? form.PicBack : form.PicLocker);
    }
    EXPECT_EQ(form.Width(), 7710) << "the screen keeps its size under the locker room";
    EXPECT_EQ(form.Height(), 5790);
    // Tick 66 only closes: the three aliases are released in the order create2, create3, click.
    std::vector<SentCommand> end = ticks.to(66);
    EXPECT_EQ(texts(end), (std::vector<std::string>{"close create2", "close create3", "close click"}));
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[9], 2);
}

} // namespace
} // namespace tutorial_test
