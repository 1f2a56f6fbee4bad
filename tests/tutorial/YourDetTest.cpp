// The your-details lesson: the whole timeline tick by tick (stars, highlights, captions,
// speech, target), the closing click with its two blanks that the close waits for, the
// address laid out in four lines in both copies, a lesson button in mid-lesson, and the
// fast start's copy.

#include "tutorial/LessonTicks.h"

#include "platform/TextLayout.h"
#include "tutorial/YourDet.h"

#include <array>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;

// The test paints its own target bitmap in this one colour, so a single pixel read over Image1 at
// the end of the timeline can be compared exactly.
constexpr std::uint32_t kRegisterColour = 0x00FF05;

class YourDetTest : public TutorialTest {
protected:
    // The file is replaced here, before a test calls openBoth(), so that the forms find this
    // bitmap when they load. Its 65 by 63 pixels fill Image1, which is 975 by 945 twips at fifteen
    // to the pixel.
    YourDetTest() { folder.replace("res/target/treg1.bmp", solidBmp(65, 63, kRegisterColour)); }
    // Commands are compared as exact text, so both blanks after play have to stay. The closing
    // wait is what holds back the close commands that follow it.
    std::string closingClick() const { return h.withFolder("play  \"{F}\\res\\wav\\slicclik.wav\" wait"); }
};

// What the form shows after tick k (0: the design).
struct Expected {
    // The password appears as stars only; this is the caption of Label2, not a text the form
    // keeps.
    std::string password;
    platform::OleColour passwordBack, detailsBack, cvBack;
    bool details, cv, target;
    // What is sent during tick k alone, not the sum so far. It stays empty except at the four
    // ticks that start a speech.
    std::vector<std::string> commands;
};

// Works from k alone and reads nothing from the form, so a form that drifts by one tick cannot
// shift the expectation along with it.
Expected expectedAt(int k) {
    Expected e;
    // The first star comes at tick 6 and one more every second tick: ticks 6 and 7 give 1, tick 8
    // gives 2, tick 20 gives 8, and the minimum holds it there. Ticks below 6 need their own case,
    // since k = 0 would give -2, which becomes a huge length in the cast.
    e.password = k < 6 ? "" : std::string(static_cast<std::size_t>(std::min((k - 6) / 2 + 1, 8)), '*');
    // Label2 is yellow for ticks 5 to 20, one tick ahead of its first star, and then stays white
    // instead of going back to the window background.
    e.passwordBack = k < 5 ? WindowBackground : k < 21 ? Yellow : White;
    e.detailsBack = k >= 28 && k < 60 ? Yellow : WindowBackground;
    e.cvBack = k >= 66 && k < 105 ? Yellow : WindowBackground;
    // The captions stay once they are filled in; only the highlight goes away again, at tick 60
    // here and at 105 for Label7.
    e.details = k >= 28;
    e.cv = k >= 66;
    // The target blinks once: on at 116 and 117, off at 118 and 119, and on for good from 120.
    e.target = (k >= 116 && k < 118) || k >= 120;
    if (k == 1) e.commands = {"play details from 0"};
    // This speech starts four ticks before the captions and highlight it leads up to at tick 28;
    // the cv speech leads its own by two, 64 against 66.
    if (k == 24) e.commands = {"play email from 0"};
    if (k == 64) e.commands = {"play cv from 0"};
    if (k == 105) e.commands = {"play register from 0"};
    return e;
}

TEST_F(YourDetTest, FormRunsItsTimelineTickByTickAndClosesAfterItsClick) {
    openBoth();
    // Marked before the button is pressed, so the menu's click sound counts as the first command
    // of the lesson.
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(4);
    auto& form = s().yourdet;
    ASSERT_TRUE(form.Visible());
    tutorial::YourDetControls& c = form.ui();
    // All four speeches are opened before the first tick. The names given here are the ones that
    // the play and close commands use later.
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{clickPath(), open("\\res\\speech\\details.wav", "details"),
                                        open("\\res\\speech\\email.wav", "email"),
                                        open("\\res\\speech\\cv.wav", "cv"),
                                        open("\\res\\speech\\register.wav", "register")}));
    // These labels and the texts below are paired by index, so both lists must keep the same
    // order. The address is taken from the form because the two copies space it differently.
    platform::Label* details[] = {&c.Label3, &c.Label4, &c.Label5, &c.Label6, &c.Label9};
    const std::string texts[] = {tutorial::kFirstName, tutorial::kLastName, form.Address, tutorial::kEmail,
                                 tutorial::kDaytimeNumber};

    LessonTicks ticks(*this, start);
    // Round 0 checks the form before any tick, and 121 is the last tick before the closing one.
    for (int k = 0; k <= 121; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        // This is the one call in the loop that can move the clock, so it has to come before the
        // controls are read, and the ticks must be asked for in rising order.
        std::vector<std::string> sentNow = k ? ticks.texts(k) : std::vector<std::string>{};
        const Expected e = expectedAt(k);
        EXPECT_EQ(sentNow, e.commands);
        EXPECT_EQ(c.Label1.caption(), tutorial::kNickname);
        EXPECT_EQ(c.Label2.caption(), e.password);
        EXPECT_EQ(c.Label2.backColour(), e.passwordBack);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(details[i]->backColour(), e.detailsBack) << i;
            EXPECT_EQ(details[i]->caption(), e.details ? texts[i] : "") << i;
        }
        EXPECT_EQ(c.Label7.backColour(), e.cvBack);
        EXPECT_EQ(c.Label7.caption(), e.cv ? tutorial::kCv : "");
        // Compares the picture object itself: the image must show the form's own PicTarget, not an
        // equal copy.
        EXPECT_EQ(c.Image1.picture(), e.target ? form.PicTarget : nullptr);
        EXPECT_EQ(c.Label10.caption(), "");
        EXPECT_EQ(c.Label8.caption(), "");
    }
    // The loop proved that the picture was assigned; this proves that it is drawn. The target is
    // on at tick 121.
    EXPECT_EQ(rgbOver(c.Image1), kRegisterColour);

    std::size_t last = h.mark();
    // Tick 122 starts the click, and the closing follows only when kClickMs has passed, so the
    // clock has to run past the tick by that much.
    h.loop.runUntil(start + 122 * kTick + kClickMs);
    const std::vector<SentCommand> closing = sent(last, "close details");
    EXPECT_EQ(lessonCommands(last), (std::vector<std::string>{closingClick(), "close details", "close email",
                                                              "close cv", "close register"}));
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].at, start + 122 * kTick + kClickMs) << "the close waits for the whole click";
    EXPECT_FALSE(form.loaded());
    // The count lives in the form object, which outlasts its controls, so it must be back at 0 for
    // the next opening to start from the first tick.
    EXPECT_EQ(form.StepCount, 0);
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[4], 2);
}

TEST_F(YourDetTest, BothCopiesOpenWithTheDesignForm) {
    using C = tutorial::YourDetControls;
    struct Box {
        const char* name;
        // A pointer to member names the label without a form, so one table serves both copies.
        platform::Label C::*label;
        double left, top, width, height;
    };
    const Box boxes[] = {
        {"Label1", &C::Label1, 1875, 1050, 1800, 195},  {"Label2", &C::Label2, 4035, 1035, 1815, 210},
        {"Label3", &C::Label3, 1890, 1530, 1800, 195},  {"Label5", &C::Label5, 4035, 1545, 1800, 765},
        {"Label4", &C::Label4, 1875, 2025, 1800, 195},  {"Label6", &C::Label6, 1875, 2595, 2715, 195},
        {"Label10", &C::Label10, 4950, 2610, 900, 210}, {"Label9", &C::Label9, 1890, 3105, 1800, 195},
        {"Label8", &C::Label8, 4035, 3090, 1800, 195},  {"Label7", &C::Label7, 2325, 3570, 3030, 585},
    };
    openBoth();
    for (tutorial::YourDet* form : {&s().yourdet, &s().yourdet2}) {
        SCOPED_TRACE(form->name());
        // No Show comes first: asking for the controls loads the form, and they are seen as
        // designed, before any tick has run.
        const C& c = form->ui();
        for (const Box& b : boxes) {
            const platform::Label& l = c.*b.label;
            EXPECT_EQ((std::array<double, 4>{l.left(), l.top(), l.width(), l.height()}),
                      (std::array<double, 4>{b.left, b.top, b.width, b.height}))
                << b.name;
            EXPECT_EQ(l.caption(), b.label == &C::Label1 ? tutorial::kNickname : "") << b.name;
            EXPECT_EQ(l.backColour(), WindowBackground) << b.name;
            EXPECT_EQ(l.foreColour(), platform::colours::WindowText) << b.name;
            EXPECT_EQ(l.alignment(), platform::Alignment::Left) << b.name;
        }
        // Left 2830 and top 4810 fall between pixels (188.67 and 320.67), so the control must keep
        // the values it was given and not ones rounded to the screen.
        EXPECT_EQ(
            (std::array<double, 4>{c.Image1.left(), c.Image1.top(), c.Image1.width(), c.Image1.height()}),
            (std::array<double, 4>{2830, 4810, 975, 945}));
        EXPECT_EQ(c.Image1.picture(), nullptr);
        form->Unload();
    }
}

// The address's blank runs put each of its four parts on a line of its own.
TEST_F(YourDetTest, AddressWrapsIntoFourLinesInBothCopies) {
    openBoth();
    // The four parts hold 45 characters and the rest is blanks: 42 in the first copy and 45 in the
    // second, the latter being the 11 + 16 + 18 given to PostalAddress in the fast start test.
    for (auto [lesson, length] : {std::pair{&s().yourdet, 87u}, {&s().yourdet2, 90u}}) {
        SCOPED_TRACE(lesson->name());
        lesson->Show();
        EXPECT_EQ(lesson->Address.size(), length);
        const platform::Label& box = lesson->ui().Label5;
        // Wraps at the label's real width, 1800 twips or 120 pixels, in the harness font. A change
        // to the width, the font or a blank run can move a part to another line.
        std::vector<std::string> lines = platform::wrapText(lesson->Address, box.pixelRect().w, *h.font);
        ASSERT_EQ(lines.size(), 4u);
        const char* parts[] = {"4711 Linden Grove", "Holmwood", "Wexham", "Northland 5721"};
        for (int i = 0; i < 4; ++i) {
            std::string line = lines[static_cast<std::size_t>(i)];
            // The blanks that push the next part down may stay at the end of a line, so they are
            // dropped before comparing.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            EXPECT_EQ(line, parts[i]);
        }
        // The box is 51 pixels high and needs three full lines and half of the fourth. A line
        // height of 14 needs 49 and passes; 15 needs 52 and fails.
        EXPECT_GE(box.pixelRect().h, 3 * h.font->lineHeight() + h.font->lineHeight() / 2)
            << "the fourth line shows";
        lesson->Unload();
    }
    EXPECT_EQ(std::string(tutorial::kCv).size(), 85u);
}

TEST_F(YourDetTest, FastStartCopyShowsItselfAndEndsAfterItsClick) {
    openBoth();
    std::size_t mark = h.mark();
    // The copy opens by itself 142 ticks and one click after button 1 is pressed. From there its
    // ticks are counted just as in the other lesson.
    const platform::Millis start = clickButton(1) + (58 + 32) * kTick + kClickMs + (32 + 20) * kTick;
    h.loop.runUntil(start);
    auto& form = s().yourdet2;
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(h.display.topmost(), &form.ui().window);
    h.loop.runUntil(start + 28 * kTick);
    EXPECT_EQ(form.ui().Label5.caption(), tutorial::PostalAddress(11, 16, 18));
    EXPECT_EQ(form.ui().Label5.backColour(), Yellow);

    h.loop.runUntil(start + 121 * kTick);
    // Marked after tick 121, so the first command found is the closing click and not something
    // from earlier in the run.
    std::size_t last = h.mark();
    h.loop.runUntil(start + 122 * kTick + kClickMs);
    EXPECT_EQ(lessonCommands(last).front(), closingClick());
    EXPECT_EQ(lessonCommands(last).back(), "close register");
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(s().yourdet.loaded());
    // Counted from before button 1, so the details speech is opened once in the whole fast start.
    EXPECT_TRUE(sent(mark, open("\\res\\speech\\details.wav", "details")).size() == 1u);
}

} // namespace
} // namespace tutorial_test
