// The locker-room lesson: every tick of its table from its own button, where both clicks
// sound and the first one holds the timeline; the end of the fast start, where choose2's
// "click" leaves both silent and nothing pauses; the chat laid out by runs of blanks; and
// a press of a lesson button mid-lesson.

#include "tutorial/LessonTicks.h"

#include "platform/TextLayout.h"
#include "tutorial/LockerRm3.h"

#include <map>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;
using tutorial::LockerRm3Controls;

constexpr std::uint32_t kTargetColour = 0x00FF11;

class LockerRm3Test : public TutorialTest {
protected:
    LockerRm3Test() { folder.replace("res/target/tchalle.bmp", solidBmp(64, 64, kTargetColour)); }

    // The four opens in load order, shared by the first opening and the restart in the middle of
    // the lesson.
    std::vector<std::string> openings() const {
        return {open("\\res\\speech\\locker2.wav", "lock2"), open("\\res\\speech\\join.wav", "join"),
                open("\\res\\speech\\!challen.wav", "challen"), open("\\res\\wav\\slicclik.wav", "click")};
    }
};

// What the table says each tick shows.
std::string messageBox(int k) {
    // Tick 29 shows "A" and tick 42 all 14 characters; the limit keeps the text whole after that.
    const std::string text = "Are you ready?";
    return k < 29 ? "" : text.substr(0, static_cast<std::size_t>(std::min(k - 28, 14)));
}
platform::OleColour messageBack(int k) {
    // The box turns yellow at tick 28, one tick before the first letter, and white at 45, when the
    // text appears in the chat.
    return k < 28 ? WindowBackground : k < 45 ? Yellow : White;
}
std::string role(int k) {
    return k < 65 ? "Lurker" : k < 106 ? "Challenger" : "Player";
}
platform::OleColour roleBack(int k) {
    if (k < 62) return WindowBackground;
    // Each highlight starts three ticks before the role changes and ends after it: 62 to 71 around
    // the change at 65, and 103 to 112 around the one at 106.
    return (k <= 71 || (k >= 103 && k <= 112)) ? Yellow : White;
}
bool targetShown(int k) {
    // Two showings with a gap at 56 and 57. The second still stands at tick 60, which plays the
    // click, and is gone at 61.
    return (k >= 54 && k <= 55) || (k >= 58 && k <= 60);
}
std::string chatNames(int k) {
    // The second name arrives at tick 89 and its message at 90, so for one tick the two columns
    // differ in length.
    return k < 45 ? "" : k < 89 ? "QUARTZLING" : tutorial::kLockerChatNames;
}
std::string chatMessages(int k) {
    return k < 45 ? "" : k < 90 ? "Are you ready?" : tutorial::kLockerChatMessages;
}

TEST_F(LockerRm3Test, FromItsButtonEveryTickShowsWhatItsTableSaysAndBothClicksSound) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(8);
    auto& screen = s().lockerRm3;
    LockerRm3Controls& c = screen.ui();
    ASSERT_TRUE(screen.Visible());
    std::vector<std::string> load{clickPath()};
    for (const std::string& o : openings())
        load.push_back(o);
    EXPECT_EQ(lessonCommands(mark), load);
    // One past the mark, which leaves out the button's click and checks the four opens of the
    // load.
    for (std::size_t i = mark + 1; i < h.commands.size(); ++i)
        EXPECT_EQ(h.commands[i].result, 0u) << h.commands[i].text;
    EXPECT_EQ(c.Picture1.picture(), screen.PicBack);
    EXPECT_NE(screen.PicBack, nullptr);
    EXPECT_EQ(screen.Top(), 2145 + 640);
    EXPECT_EQ(screen.Left(), 2887 + 1830);
    // 512 by 384 pixels at 15 units each, with nothing added for a border.
    EXPECT_EQ(screen.Width(), 7680);
    EXPECT_EQ(screen.Height(), 5760);
    EXPECT_FALSE(c.Label5.enabled());
    EXPECT_FALSE(c.Label6.enabled());
    EXPECT_EQ(c.Label5.backColour(), White);

    const std::map<int, std::string> plays{{1, "play lock2 from 0"},
                                           {44, "play click from 0 wait"},
                                           {46, "play join from 0"},
                                           {60, "play click from 0"},
                                           {63, "play challen from 0"}};
    // The click of tick 44 holds the timeline for its length.
    LessonTicks ticks(*this, start, {44});
    for (int k = 1; k <= 174; ++k) {
        // Worked out apart from the run, so that the logged time of a command can be compared with
        // it.
        const platform::Millis at = ticks.due(k);
        std::vector<SentCommand> sent = ticks.to(k);
        SCOPED_TRACE("tick " + std::to_string(k));
        auto play = plays.find(k);
        // A tick that has no entry must send no command at all.
        EXPECT_EQ(texts(sent), play == plays.end() ? std::vector<std::string>{} : std::vector{play->second});
        if (!sent.empty()) {
            // A command is logged when it returns: the wait play after its click.
            EXPECT_EQ(sent[0].at, at + (k == 44 ? kClickMs : 0));
        }
        EXPECT_EQ(c.Label1.caption(), messageBox(k));
        EXPECT_EQ(c.Label1.backColour(), messageBack(k));
        EXPECT_EQ(c.Label4.caption(), role(k));
        EXPECT_EQ(c.Label4.backColour(), roleBack(k));
        EXPECT_EQ(c.Label5.caption(), chatNames(k));
        EXPECT_EQ(c.Label6.caption(), chatMessages(k));
        // Between showings the image holds the lesson's blank picture and not an empty one as in
        // the help lesson.
        EXPECT_EQ(c.Image1.picture(), targetShown(k) ? screen.PicTarget : screen.PicBlank);
        EXPECT_EQ(c.Label3.caption(), "QUARTZLING");
        EXPECT_EQ(c.Label2.caption(), "Proposer    Player");
    }
    // Being logged does not prove that a sound was heard, so both clicks are looked up in the
    // audio as well. Tick 60's due time already contains the pause of tick 44.
    EXPECT_TRUE(heardAt("slicclik.wav", ticks.due(44)));
    EXPECT_TRUE(heardAt("slicclik.wav", ticks.due(60)));
    EXPECT_EQ(ticks.texts(175),
              (std::vector<std::string>{"close lock2", "close join", "close challen", "close click"}));
    EXPECT_FALSE(screen.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[8], 2);
}

TEST_F(LockerRm3Test, TheTargetMarkLiesOverTheMessageBoxEdge) {
    openBoth();
    const platform::Millis start = clickButton(8);
    // The blocking click of tick 44 comes before tick 54, so its length is added to the 54 ticks.
    h.loop.runUntil(start + 54 * kTick + kClickMs);
    LockerRm3Controls& c = s().lockerRm3.ui();
    ASSERT_EQ(c.Image1.picture(), s().lockerRm3.PicTarget);
    // Image1 stands in front of the message box where the two overlap.
    platform::Rect box = c.Label1.pixelRect(), mark = c.Image1.pixelRect();
    // The overlap is what the pixel checks rely on; without it they would say nothing about which
    // control is in front.
    ASSERT_LT(mark.y, box.y + box.h);
    // Both points lie on the same row, two pixels above the bottom of the box: one is 4 pixels
    // inside the mark, the other 4 pixels to its left.
    EXPECT_EQ(rgbAt({mark.x + 4, box.y + box.h - 2}), kTargetColour);
    EXPECT_EQ(rgbAt({mark.x - 4, box.y + box.h - 2}), 0xFFFFFFu) << "the message box, white since tick 45";
}

TEST_F(LockerRm3Test, AtTheEndOfTheFastStartBothClicksAreSilentAndNothingPauses) {
    openBoth();
    s().choose2.Show();
    // choose2 takes 66 ticks and one blocking click, and in its last tick it shows this lesson.
    // That moment is the origin of all the times below.
    const platform::Millis handOver = h.now() + 66 * kTick + kClickMs;
    h.loop.runUntil(handOver);
    auto& screen = s().lockerRm3;
    ASSERT_TRUE(screen.Visible());
    ASSERT_FALSE(s().choose2.loaded());
    const platform::Millis start = handOver;

    // The comma runs the clock to tick 43 and drops those commands, so t44 holds what tick 44
    // alone sent.
    std::vector<SentCommand> t44 = (until(start + 43 * kTick), until(start + 44 * kTick));
    ASSERT_EQ(texts(t44), std::vector<std::string>{"play click from 0 wait"});
    EXPECT_NE(t44[0].result, 0u) << "no click is open";
    EXPECT_FALSE(heardAt("slicclik.wav", start + 44 * kTick));
    // Tick 45 fills the names. Empty here and filled exactly one tick later means that the play
    // with wait did not hold the timeline.
    EXPECT_EQ(screen.ui().Label5.caption(), "");
    until(start + 45 * kTick);
    EXPECT_EQ(screen.ui().Label5.caption(), "QUARTZLING") << "tick 45 came without a pause";

    std::vector<SentCommand> t60 = (until(start + 59 * kTick), until(start + 60 * kTick));
    ASSERT_EQ(texts(t60), std::vector<std::string>{"play click from 0"});
    EXPECT_FALSE(heardAt("slicclik.wav", start + 60 * kTick));

    // Covers ticks 61 to 175, so the speech of tick 63 comes first and the four closes follow at
    // indexes 1 to 4.
    std::vector<SentCommand> end = until(start + 175 * kTick);
    ASSERT_EQ(texts(end), (std::vector<std::string>{"play challen from 0", "close lock2", "close join",
                                                    "close challen", "close click"}));
    EXPECT_EQ(end[1].at, start + 175 * kTick) << "175 ticks without a pause";
    // The close is sent even though the alias is not open, and its failure does not keep the
    // lesson from unloading.
    EXPECT_NE(end[4].result, 0u) << "its own click was never open";
    EXPECT_FALSE(screen.loaded());
}

TEST_F(LockerRm3Test, ChatEntriesWrapLevelIntoTwoLinesAndTheRolesIntoTwoRows) {
    openBoth();
    const platform::Millis start = clickButton(8);
    // Tick 90 is the first at which both chat columns hold their full text.
    h.loop.runUntil(start + 90 * kTick + kClickMs);
    LockerRm3Controls& c = s().lockerRm3.ui();
    auto lines = [&](const platform::Label& l) {
        // Wraps to the label's real pixel width with the font in use, then drops the blanks at
        // line ends, so the comparison sees the words alone.
        std::vector<std::string> out = platform::wrapText(l.caption(), l.pixelRect().w, *h.font);
        for (std::string& t : out)
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
        return out;
    };
    EXPECT_EQ(lines(c.Label5), (std::vector<std::string>{"QUARTZLING", "DNA"}));
    EXPECT_EQ(lines(c.Label6), (std::vector<std::string>{"Are you ready?", "Come on then let's go!"}));
    EXPECT_EQ(lines(c.Label2), (std::vector<std::string>{"Proposer", "Player"}));
    // The two names take 10 + 3 characters, which leaves 8 for blanks. The messages take 14 + 22
    // and leave 45, as each column needs its own padding to push the second entry onto the next
    // line.
    EXPECT_EQ(c.Label5.caption().size(), 21u);
    EXPECT_EQ(c.Label6.caption().size(), 81u);
}

} // namespace
} // namespace tutorial_test
