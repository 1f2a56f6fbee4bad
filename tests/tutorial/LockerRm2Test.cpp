// The own-locker-room lesson: its whole timeline tick by tick (captions, highlights, the
// hidden and shown chat lines, the panel and the targets, every command at its tick), what
// is in view while its three clicks block, its design order and dimmed labels on the
// display, and stopping and reopening it from the tutorial menu.

#include "tutorial/LessonTicks.h"

#include "tutorial/LockerRm2.h"

#include <map>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;
using tutorial::LockerRm2Controls;

constexpr int kOwnLockerButton = 10;
// Four different solid colours, so that one pixel read from the display tells which picture lies
// in front there.
constexpr std::uint32_t kAcceptColour = 0x00FF10, kStartColour = 0x00FF11, kPanelColour = 0x2030C0,
                        kButtonColour = 0xC03020;

class LockerRm2Test : public TutorialTest {
protected:
    // The files are replaced when the fixture is built, before any test opens the lesson and has
    // it load its pictures.
    LockerRm2Test() {
        folder.replace("res/target/taccept.bmp", solidBmp(65, 65, kAcceptColour));
        folder.replace("res/target/tstart1.bmp", solidBmp(65, 65, kStartColour));
        folder.replace("res/menu/locker31.bmp", solidBmp(253, 176, kPanelColour));
        folder.replace("res/menu/locker41.bmp", solidBmp(98, 27, kButtonColour));
    }
    tutorial::LockerRm2& room() { return s().LockerRm2; }
    // The click is made first and its time becomes the origin. Ticks 63, 70 and 88 block, so tick
    // 71, for example, is due 71 ticks plus two click lengths after it.
    LessonTicks start() { return LessonTicks(*this, clickButton(kOwnLockerButton), {63, 70, 88}, kClickMs); }
};

// Label5's caption at each tick of the two typings, as stored.
const char* const kGreeting[] = {"H",       "He",      "Hel",      "Hell",     "Hello",
                                 "Hello  ", "Hello V", "Hello Ve", "Hello Vek"};
const char* const kLetsGo[] = {"L", "Le", "Let", "Let'", "Let's", "Let's ", "Let's G", "Let's Go"};

// Tick 16 takes the first entry and 24 the ninth, the whole greeting. That stays until tick 68
// starts the second text, which is complete at 75.
std::string messageBox(int k) {
    if (k < 16) return "";
    if (k <= 24) return kGreeting[k - 16];
    if (k < 68) return "Hello Vek";
    if (k <= 75) return kLetsGo[k - 68];
    return "Let's Go";
}

// Yellow lasts exactly as long as the typing, ticks 16 to 24 and 68 to 75; between and after them
// the box is white.
platform::OleColour messageBack(int k) {
    if (k < 16) return WindowBackground;
    if (within(k, 16, 24) || within(k, 68, 75)) return Yellow;
    return White;
}

TEST_F(LockerRm2Test, RunsItsTimelineTickByTickAndClosesAtTick126) {
    openBoth();
    std::size_t mark = h.mark();
    LessonTicks t = start();
    LockerRm2Controls& c = room().ui();
    // "click" and "Klick" are two aliases, one for the click sound and one for a speech file.
    // Mixing them up would play the wrong one at ticks 63 and 66.
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{
                  clickPath(), open("\\res\\speech\\yrgame.wav", "yrgame"),
                  open("\\res\\wav\\slicclik.wav", "click"), open("\\res\\speech\\reject.wav", "reject"),
                  open("\\res\\speech\\click.wav", "Klick"), open("\\res\\speech\\rematch.wav", "rematch")}));
    // Starts one past the mark to leave out the button's own click and check the lesson's five
    // opens.
    for (std::size_t i = mark + 1; i < h.commands.size(); ++i)
        EXPECT_EQ(h.commands[i].result, 0u) << h.commands[i].text;
    EXPECT_EQ(room().Top(), 2145 + 660);
    EXPECT_EQ(room().Left(), 2887 + 1835);
    EXPECT_EQ(room().Width(), 7710);
    EXPECT_EQ(room().Height(), 5790);
    EXPECT_EQ(h.display.topmost(), &c.window);

    const std::map<int, std::vector<std::string>> commands{
        {1, {"play yrgame from 0"}},   {52, {"play reject from 0"}},     {63, {"play click from 0 wait"}},
        {66, {"play Klick from 0"}},   {70, {"play click from 0 wait"}}, {88, {"play click from 0 wait"}},
        {89, {"play rematch from 0"}},
    };
    // Each pass advances one tick, so every state below is what stands at the end of tick k. Tick
    // 126 is left out because the lesson unloads in it.
    for (int k = 1; k <= 125; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        auto it = commands.find(k);
        EXPECT_EQ(t.texts(k), it == commands.end() ? std::vector<std::string>{} : it->second);
        ASSERT_EQ(room().StepCount, k);

        EXPECT_EQ(c.Label1.caption(), "QUARTZLING");
        EXPECT_EQ(c.Label2.caption(), "Proposer");
        EXPECT_EQ(c.Label3.caption(), k < 14 ? "" : "VEK");
        EXPECT_EQ(c.Label3.backColour(), k < 41 ? WindowBackground : Yellow);
        EXPECT_EQ(c.Label4.caption(), k < 14 ? "" : k < 37 ? "Lurker" : k < 65 ? "Challenger" : "Player");
        EXPECT_EQ(c.Label5.caption(), messageBox(k));
        EXPECT_EQ(c.Label5.backColour(), messageBack(k));
        EXPECT_EQ(c.Label6.caption(), k < 25 ? "" : "QUARTZLING");
        EXPECT_EQ(c.Label7.caption(), k < 25 ? "" : "Hello Vek");
        EXPECT_EQ(c.Label8.caption(), k < 33 ? "" : "VEK");
        EXPECT_EQ(c.Label9.caption(), k < 33 ? "" : "Ready to rumble?");
        // The panel already covers these lines at tick 50; they are hidden two ticks later and
        // come back at 65, the tick that removes the panel.
        EXPECT_EQ(c.Label8.visible(), !within(k, 52, 64));
        EXPECT_EQ(c.Label9.visible(), !within(k, 52, 64));
        // The second pair of lines becomes visible while still empty and gets its text one tick
        // later, at 78.
        EXPECT_EQ(c.Label10.visible(), k >= 77);
        EXPECT_EQ(c.Label11.visible(), k >= 77);
        EXPECT_EQ(c.Label10.caption(), k < 78 ? "" : "QUARTZLING");
        EXPECT_EQ(c.Label11.caption(), k < 78 ? "" : "Let's Go");
        EXPECT_EQ(c.Image2.picture(), within(k, 50, 64) ? room().PicOverlay : nullptr);
        // Shown for two ticks, gone for two, then shown again until the panel goes at 65. It is
        // therefore still there during the click of tick 63.
        EXPECT_EQ(c.Image3.picture(),
                  within(k, 54, 55) || within(k, 58, 64) ? room().PicTargetAccept : nullptr);
        EXPECT_EQ(c.Image1.picture(), k >= 65 ? room().PicButton : nullptr);
        // The second showing ends with tick 87: at the end of tick 88 the target is gone, although
        // that tick's click still sounds over it.
        EXPECT_EQ(c.Image4.picture(),
                  within(k, 80, 81) || within(k, 84, 87) ? room().PicTargetStart : nullptr);
    }
    EXPECT_EQ(t.texts(126), (std::vector<std::string>{"close yrgame", "close click", "close reject",
                                                      "close Klick", "close rematch"}));
    EXPECT_FALSE(room().loaded());
    // That is 126 ticks of 250 ms plus three click lengths after the button.
    EXPECT_EQ(h.now(), t.due(126)) << "the three clicks each held the timeline for their length";
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[kOwnLockerButton], 2);
}

TEST_F(LockerRm2Test, EachClickSoundsOverWhatItsTickShowedBefore) {
    openBoth();
    std::vector<std::string> seen;
    // The callback looks at the controls while the command is being sent, so it sees the screen
    // before the later steps of that tick have run.
    CommandWatch watch(h, [&](std::string_view text) {
        if (text != "play click from 0 wait") return;
        LockerRm2Controls& c = room().ui();
        seen.push_back(std::to_string(room().StepCount) + " " + c.Label5.caption() + " " +
                       (c.Image3.picture() ? "accept" : "-") + " " + (c.Image4.picture() ? "start" : "-") +
                       " " + (c.Image2.picture() ? "panel" : "-"));
    });
    start();
    // The timeline takes 31,500 ms plus three clicks, so this run covers it to the end.
    h.run(40000);
    // At tick 70 the box reads "Le", the text of tick 69, though the tick ends with "Let". At 88
    // the start target is still up, though the same tick removes it.
    EXPECT_EQ(seen, (std::vector<std::string>{"63 Hello Vek accept - panel", "70 Le - - -",
                                              "88 Let's Go - start -"}));
}

TEST_F(LockerRm2Test, ControlsStackInDesignOrderAndLabelsAreDrawnDimmed) {
    openBoth();
    LessonTicks t = start();
    LockerRm2Controls& c = room().ui();
    // The front control comes first: both targets precede the pictures they lie on, and the panel
    // precedes the chat line it covers.
    const std::vector<const platform::Control*> design{
        &c.Label11, &c.Label10, &c.Image4, &c.Image3, &c.Image2, &c.Label9, &c.Label8, &c.Image1,
        &c.Label7,  &c.Label6,  &c.Label5, &c.Label4, &c.Label3, &c.Label2, &c.Label1};
    EXPECT_EQ(
        std::vector<const platform::Control*>(c.Picture1.children().begin(), c.Picture1.children().end()),
        design);
    for (const platform::Label* l : {&c.Label1, &c.Label2, &c.Label3, &c.Label4, &c.Label5, &c.Label6,
                                     &c.Label7, &c.Label8, &c.Label9, &c.Label10, &c.Label11})
        EXPECT_FALSE(l->enabled());
    // The colour value keeps red in its lowest byte, so 0x008080FF is red FF, green 80, blue 80.
    // On the display that reads 0xFF8080, the pink counted below.
    EXPECT_EQ(c.Label3.foreColour(), 0x008080FFu);

    // The challenger's pink name is drawn in the dimmed grey of a disabled label.
    t.to(41);
    platform::Rect name = c.Label3.pixelRect();
    int grey = 0, pink = 0;
    for (int y = name.y; y < name.bottom(); ++y)
        for (int x = name.x; x < name.right(); ++x) {
            std::uint32_t p = rgbAt({x, y});
            grey += p == 0x808080;
            pink += p == 0xFF8080;
        }
    // The label is disabled, so its letters must appear in grey and not one pixel in its own
    // colour.
    EXPECT_GT(grey, 10);
    EXPECT_EQ(pink, 0);
    EXPECT_EQ(rgbAt({name.right() - 2, name.y + 2}), 0xFFFF00u) << "yellow behind the name";

    // The panel covers the second chat line; the accept target lies in front of the panel.
    t.to(50);
    // Label9 is hidden from tick 52 on, so tick 50 is a moment when it is still visible and the
    // panel really has to cover it.
    EXPECT_EQ(rgbOver(c.Label9), kPanelColour);
    t.to(54);
    EXPECT_EQ(rgbOver(c.Image3), kAcceptColour);
    platform::Rect panel = c.Image2.pixelRect();
    // A corner of the panel away from the target, which shows that the panel is still drawn around
    // it.
    EXPECT_EQ(rgbAt({panel.right() - 4, panel.bottom() - 4}), kPanelColour);
    // The start target lies in front of the lit start button that covers the dimmed one.
    t.to(65);
    EXPECT_EQ(rgbOver(c.Image1), kButtonColour);
    t.to(80);
    platform::Rect button = c.Image1.pixelRect(), target = c.Image4.pixelRect();
    // Both points lie on one row of the button. The first is inside the target's left edge and
    // shows the target, the second is at the button's own left edge and shows the button.
    EXPECT_EQ(rgbAt({target.x + 2, button.y + 4}), kStartColour);
    EXPECT_EQ(rgbAt({button.x + 2, button.y + 4}), kButtonColour);
}

} // namespace
} // namespace tutorial_test
