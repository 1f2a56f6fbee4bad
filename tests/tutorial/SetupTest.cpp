// The set-up lesson: the modem page's timeline at the ticks of its table, the game page's
// silent click and its closing click, its restart on activation, the fast start's copies,
// and the captions laid out by runs of blanks.

#include "tutorial/LessonTicks.h"

#include "platform/TextLayout.h"
#include "tutorial/Setup.h"
#include "tutorial/Setup2.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;
using tutorial::Setup2Controls;
using tutorial::SetupControls;

// Yellow as it is read back from the display, with red and green full; the controls' own colours
// are compared with the platform's Yellow.
constexpr std::uint32_t kYellowRgb = 0xFFFF00;

class SetupTest : public TutorialTest {};

TEST_F(SetupTest, ModemPageRunsItsTableAndHandsOverAtTick58) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(2);
    // No blocking ticks are named, because this page plays its clicks without "wait"; tick k falls
    // at exactly start + k * kTick.
    LessonTicks ticks(*this, start);
    SetupControls& c = s().setup.ui();

    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{clickPath(), open("\\res\\wav\\slicclik.wav", "click"),
                                        open("\\res\\speech\\setupm.wav", "setwav"),
                                        open("\\res\\speech\\game1.wav", "gamewav")}));
    EXPECT_EQ(c.Label4.caption(), "Sportster 28800(Sweden)");
    EXPECT_EQ(c.Label4.backColour(), White);
    EXPECT_FALSE(c.Text3.enabled());

    // Every tick up to the hand-over: what it sends and what the fields and the target show.
    const std::map<int, std::string> sends{
        {1, "play setwav from 0"}, {38, "play click from 0"}, {48, "play gamewav from 0"}};
    // Ends at 57 because tick 58 unloads the page, after which its controls can no longer be
    // checked this way.
    for (int k = 1; k <= 57; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        std::vector<std::string> expected;
        if (sends.contains(k)) expected.push_back(sends.at(k));
        EXPECT_EQ(ticks.texts(k), expected);
        // The modem's name lights up with the click at 38; the fields beside it are filled four
        // ticks later, at 42.
        EXPECT_EQ(c.Label4.backColour(), k >= 38 ? Yellow : White);
        EXPECT_EQ(c.Label1.caption(), k >= 42 ? "COM2" : "");
        EXPECT_EQ(c.Text3.backColour(), k >= 42 ? Yellow : WindowBackground);
        // On at 52 and 53, off at 54 and 55, on from 56 until the page closes.
        const bool target = k == 52 || k == 53 || k >= 56;
        EXPECT_EQ(c.Image2.picture(), target ? s().setup.PicTargetGame : nullptr);
        // The checks below are made once, on the tick that fills the fields.
        if (k != 42) continue;
        EXPECT_EQ(c.Label2.caption(), "Compatible");
        EXPECT_EQ(c.Label3.caption(), "57600");
        EXPECT_EQ(c.Text3.text(), "AT&F1 E0 V1 &C1 &D2 Q0 SO O &B1 &A3");
        for (platform::OleColour back : {c.Label1.backColour(), c.Label2.backColour(), c.Label3.backColour()})
            EXPECT_EQ(back, Yellow);
        platform::Rect port = c.Label1.pixelRect();
        // Three pixels in from the right edge at half height, to read the field's background and
        // not its short caption.
        EXPECT_EQ(rgbAt({port.right() - 3, port.y + port.h / 2}), kYellowRgb)
            << "the filled port field is yellow";
        // The initialisation string is drawn as it stands, every & a character of its own.
        platform::Rect box = c.Text3.pixelRect();
        // Looks for the rightmost dark pixel of the text box. A pixel counts as ink when red and
        // green are both below 0x80; the yellow background has both at 0xFF and is passed over. It
        // stays at -1 if nothing was drawn, which fails the check below.
        int inkRight = -1;
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x)
                if (std::uint32_t p = rgbAt({x, y}); (p >> 16) < 0x80 && ((p >> 8) & 0xFF) < 0x80)
                    inkRight = std::max(inkRight, x);
        // The ink should end where the measured text ends, 2 pixels in from the box, give or take
        // 2. The string has five & characters, so swallowing them as access keys would end the ink
        // further left.
        EXPECT_NEAR(inkRight, box.x + 2 + h.font->measure(c.Text3.text()), 2);
    }
    EXPECT_EQ(rgbOver(c.Image2), kTargetGameColour);

    std::vector<SentCommand> handOver = ticks.to(58);
    // The game page is loaded while the modem page is still up, so its two opens come before the
    // modem page's three closes. Its open of "click" is refused, and the closes then release the
    // modem page's "click", so the game page goes on with no such alias open.
    EXPECT_EQ(texts(handOver),
              (std::vector<std::string>{"play click from 0", open("\\res\\speech\\okbutt.wav", "okwav"),
                                        open("\\res\\speech\\okbutt.wav", "click"), "close setwav",
                                        "close gamewav", "close click"}));
    ASSERT_EQ(handOver.size(), 6u);
    EXPECT_EQ(handOver[1].result, 0u);
    EXPECT_EQ(handOver[2].result, platform::mcierr::AliasInUse) << "setup still holds click";
    EXPECT_FALSE(s().setup.loaded());
    // The unload also sets the step count back, so that a later show begins at the first step.
    EXPECT_EQ(s().setup.StepCount, 0);
    EXPECT_TRUE(s().setup2.Visible());
    EXPECT_EQ(h.display.topmost(), &s().setup2.ui().window);
}

TEST_F(SetupTest, GamePageClicksSilentlyAtTick14AndEndsAfterItsClosingClick) {
    openBoth();
    const platform::Millis start = clickButton(2) + 58 * kTick;
    h.loop.runUntil(start);
    ASSERT_TRUE(s().setup2.Visible());
    Setup2Controls& c = s().setup2.ui();
    auto& page = s().setup2;

    // No blocking ticks here either. The click at 14 fails at once, and the one that does block
    // comes on the last tick.
    LessonTicks ticks(*this, start);
    for (int k = 1; k <= 31; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        std::vector<SentCommand> sent = ticks.to(k);
        if (k == 14) {
            ASSERT_EQ(texts(sent), std::vector<std::string>{"play click from 0"});
            // The command is still sent but returns an error, because the open of this alias was
            // refused at the hand-over.
            EXPECT_NE(sent[0].result, 0u) << "no click is open";
            EXPECT_FALSE(heardAt("", start + 14 * kTick));
        } else if (k == 15) {
            ASSERT_EQ(texts(sent), std::vector<std::string>{"play okwav from 0"});
            EXPECT_EQ(sent[0].at, start + 15 * kTick) << "the silent click did not pause the timeline";
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(c.Label6.backColour(), k >= 4 ? Yellow : WindowBackground);
        const bool add = k == 8 || k == 9 || k == 12 || k == 13; // ends empty at 14
        EXPECT_EQ(c.Image2.picture(), add ? page.PicTargetAdd : nullptr);
        // On at 22 and 23, off at 24 and 25, on from 26 until the page closes.
        const bool ok = k == 22 || k == 23 || k >= 26;
        EXPECT_EQ(c.Image1.picture(), ok ? page.PicTargetOk : nullptr);
        // The three captions are filled on the tick that also removes the add target.
        EXPECT_EQ(c.Label5.caption(), k >= 14 ? "C:\\DUKE3D\\DUKE3D.EXE" : "");
        EXPECT_EQ(c.Label3.caption(), k >= 14 ? "C:\\DUKE3D\\DUKE3D.EXE" : "");
        EXPECT_EQ(c.Label2.caption(), k >= 14 ? "Duke Nukem 3D" : "");
    }
    std::vector<SentCommand> last = ticks.to(32);
    // The closing click is played by the same command as a menu button's click, which does not
    // need the alias "click". The close of that alias is sent all the same, though none is open.
    EXPECT_EQ(texts(last), (std::vector<std::string>{clickPath(), "close okwav", "close click"}));
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1].at - start, 32 * kTick + kClickMs) << "the closing click is heard whole first";
    EXPECT_FALSE(page.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[2], 2);
}

TEST_F(SetupTest, ActivatingTheGamePageAgainStartsItsTimelineOver) {
    openBoth();
    const platform::Millis start = clickButton(2) + 58 * kTick;
    h.loop.runUntil(start + 20 * kTick + 100);
    auto& page = s().setup2;
    ASSERT_EQ(page.StepCount, 20);
    std::size_t mark = h.mark();

    h.clickAt(mainMenuStrip());
    EXPECT_EQ(h.display.active(), &s().mainmenu.ui().window);
    h.clickAt(page.ui().Picture1);
    EXPECT_EQ(page.StepCount, 0);

    h.loop.runUntil(start + 28 * kTick);
    EXPECT_EQ(page.ui().Image2.picture(), page.PicTargetAdd) << "the add target blinks again";
    EXPECT_EQ(page.ui().Label2.caption(), "Duke Nukem 3D") << "what was filled stays filled";
    h.run(10000);
    auto speech = sent(mark, "play okwav from 0");
    ASSERT_EQ(speech.size(), 1u);
    EXPECT_EQ(speech[0].at, start + 35 * kTick);
    auto end = first(mark, "close okwav");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->at, start + 52 * kTick + kClickMs);
}

TEST_F(SetupTest, FastStartBlinksEarlierAndHandsOverToTheWhoAreYouScreen) {
    openBoth();
    std::size_t mark = h.mark();
    const platform::Millis start = clickButton(1);
    auto& modem = s().setup3;
    ASSERT_TRUE(modem.Visible());
    EXPECT_EQ(modem.Top(), 2145 + 650);
    EXPECT_EQ(modem.Left(), 2887 + 1830);
    // The blink comes two ticks earlier than on the modem page of the set-up lesson: on at 50 and
    // 51, off at 52 and 53, on again at 54. The hand-over stays at tick 58.
    const bool shown[] = {false, true, true, false, false, true}; // ticks 49 .. 54
    for (int k = 49; k <= 54; ++k) {
        h.loop.runUntil(start + k * kTick);
        EXPECT_EQ(modem.ui().Image2.picture(), shown[k - 49] ? modem.PicTargetGame : nullptr) << "tick " << k;
    }

    h.loop.runUntil(start + 58 * kTick);
    auto& game = s().setup4;
    ASSERT_TRUE(game.Visible());
    EXPECT_FALSE(modem.loaded());
    EXPECT_EQ(game.Top(), 2145 + 665);
    EXPECT_EQ(game.Left(), 2887 + 1850);
    const platform::Millis gameStart = start + 58 * kTick;
    h.loop.runUntil(gameStart + 14 * kTick);
    EXPECT_FALSE(heardAt("", gameStart + 14 * kTick));

    h.run(10000);
    EXPECT_FALSE(game.loaded());
    auto end = first(mark, "close okwav");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->at, gameStart + 32 * kTick + kClickMs);
    EXPECT_FALSE(s().setup2.loaded());
    // The set-up lesson's game page opens the same file under the same alias, so a single open
    // means that only this lesson's own game page was loaded.
    EXPECT_EQ(sent(mark, open("\\res\\speech\\okbutt.wav", "okwav")).size(), 1u) << "setup2 never opened";
    EXPECT_EQ(h.display.topmost(), &s().whoare3.ui().window);
}

TEST_F(SetupTest, PlayedTwiceTheLessonSoundsTheSame) {
    openBoth();
    auto play = [&] {
        std::size_t mark = h.mark();
        const platform::Millis start = clickButton(2);
        h.run(25000);
        // Times are kept relative to the start so that two runs can be compared, and results are
        // kept so that the refused open and the silent click must recur as well.
        std::vector<std::tuple<platform::Millis, std::string, std::uint32_t>> out;
        for (const SentCommand& c : lessonSent(mark))
            out.emplace_back(c.at - start, c.text, c.result);
        return out;
    };
    auto once = play();
    EXPECT_EQ(play(), once);
    // The page tests above list 18 commands for a whole run. This bound keeps two empty or
    // cut-short runs from passing as equal.
    EXPECT_GT(once.size(), 15u);
}

// Which word lands on which line of the game page's blank-laid captions.
TEST_F(SetupTest, GamePageCaptionsWrapIntoTheirRows) {
    openBoth();
    s().setup2.Show();
    Setup2Controls& c = s().setup2.ui();
    // Wraps a caption to its label's own width, so a change of width, font or number of blanks can
    // move a word to another row.
    auto lines = [&](const platform::Label& l) {
        return platform::wrapText(l.caption(), l.pixelRect().w, *h.font);
    };
    // Strips the blanks at the end of a row only; blanks at its start stay and would fail the
    // comparison.
    auto trim = [](std::string t) {
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        return t;
    };
    std::vector<std::string> supported = lines(c.label1);
    ASSERT_EQ(supported.size(), 2u);
    EXPECT_EQ(trim(supported[0]), "EF2000");
    EXPECT_EQ(trim(supported[1]), "Nascar");

    std::vector<std::string> installed = lines(c.Label4);
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_EQ(installed[0].substr(0, 6), "EF2000");
    // Both file names are 10 characters long, so the last 10 of the trimmed row must be the name.
    // The run of blanks between the two columns is not checked.
    EXPECT_EQ(trim(installed[0]).substr(trim(installed[0]).size() - 10), "EF2000.exe");
    EXPECT_EQ(installed[1].substr(0, 6), "Nascar");
    EXPECT_EQ(trim(installed[1]).substr(trim(installed[1]).size() - 10), "nascar.exe");

    EXPECT_EQ(lines(c.Label6).size(), 1u);
    // The page was shown without a lesson button, so the test takes it down itself.
    s().setup2.Unload();
}

} // namespace
} // namespace tutorial_test
