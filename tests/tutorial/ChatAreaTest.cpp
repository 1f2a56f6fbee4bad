// The chat lesson: its whole timeline tick by tick (the background swap, the room labels
// shown, highlighted and hidden, the two panels taking turns, the four targets, every command
// at its tick), what is in view while its three clicks block, the same pictures and pace with
// every sound missing, its design order and one-line captions, and how the tutorial menu
// stops and restarts it while activation leaves it alone.

#include "tutorial/LessonTicks.h"

#include "platform/TextLayout.h"
#include "tutorial/ChatArea.h"
#include "tutorial/LockerRm2.h"

#include <map>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;
using tutorial::ChatAreaControls;

constexpr int kChatButton = 11;
// Solid colours for the create-room panel and the OK target, so that one pixel tells which of the
// two lies in front.
constexpr std::uint32_t kCreateColour = 0x3040A0, kOkColour = 0x00FF20;

// File names, not MCI aliases: helpdesk.wav, for one, is opened under the alias "help".
const char* const kSpeech[] = {"chatp", "chatn", "rooms", "helpdesk", "rooms2", "search"};

class ChatAreaTest : public TutorialTest {
protected:
    // The bitmaps are swapped before a test opens the screens, since the lesson has to load the
    // replaced files.
    ChatAreaTest() {
        folder.replace("res/menu/chatare2.bmp", solidBmp(243, 228, kCreateColour));
        folder.replace("res/target/tok4.bmp", solidBmp(55, 36, kOkColour));
    }
    tutorial::ChatArea& chat() { return s().ChatArea; }
    // Presses the chat button and follows the lesson from that moment. 42, 132 and 160 are the
    // ticks whose click is played with "wait", so the ticks after them come later by the length of
    // the click.
    LessonTicks start(platform::Millis clickMs = kClickMs) {
        return LessonTicks(*this, clickButton(kChatButton), {42, 132, 160}, clickMs);
    }
};

TEST_F(ChatAreaTest, RunsItsTimelineTickByTickAndClosesAtTick180) {
    openBoth();
    std::size_t mark = h.mark();
    LessonTicks t = start();
    ChatAreaControls& c = chat().ui();
    // The menu button's own click is sent first, then the lesson opens all its sounds before its
    // first tick. The closes at the end use the same order of aliases.
    EXPECT_EQ(lessonCommands(mark),
              (std::vector<std::string>{
                  clickPath(), open("\\res\\wav\\slicclik.wav", "click"),
                  open("\\res\\speech\\chatp.wav", "chatp"), open("\\res\\speech\\chatn.wav", "chatn"),
                  open("\\res\\speech\\rooms.wav", "rooms"), open("\\res\\speech\\helpdesk.wav", "help"),
                  open("\\res\\speech\\rooms2.wav", "rooms2"), open("\\res\\speech\\search.wav", "search")}));
    // Positions and sizes are in twips, 15 to the pixel: 7680 by 5760 is 512 by 384 pixels.
    EXPECT_EQ(chat().Top(), 2145 + 675);
    EXPECT_EQ(chat().Left(), 2887 + 1860);
    EXPECT_EQ(chat().Width(), 7680);
    EXPECT_EQ(chat().Height(), 5760);
    // The opening picture is kept for the loop below. It has to exist and differ from PicRooms, or
    // the check of the swap at tick 44 would prove nothing.
    const platform::Picture board = c.Picture1.picture();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board, chat().PicRooms);

    // Ticks without an entry must send no command at all.
    const std::map<int, std::vector<std::string>> commands{
        {1, {"play chatp from 0"}},        {12, {"play chatn from 0"}},   {42, {"play click from 0 wait"}},
        {44, {"play rooms from 0"}},       {68, {"play help from 0"}},    {108, {"play rooms2 from 0"}},
        {132, {"play click from 0 wait"}}, {150, {"play search from 0"}}, {160, {"play click from 0 wait"}},
    };
    // The loop stops at 179 because tick 180 unloads the form, and its controls are read here
    // after each tick.
    for (int k = 1; k <= 179; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        auto it = commands.find(k);
        EXPECT_EQ(t.texts(k), it == commands.end() ? std::vector<std::string>{} : it->second);
        ASSERT_EQ(chat().StepCount, k);

        EXPECT_EQ(c.Picture1.picture(), k < 44 ? board : chat().PicRooms);
        // The four labels come with the rooms picture at tick 44 and go at tick 132, when the
        // create-room panel appears. The picture itself stays to the end.
        for (const platform::Label* l : {&c.label1, &c.Label2, &c.Label3, &c.Label4})
            EXPECT_EQ(l->visible(), within(k, 44, 131)) << l->caption();
        EXPECT_EQ(c.label1.backColour(), within(k, 60, 65) ? Yellow : White);
        // Label2 and Label3 do not go back to their design colour: WindowBackground up to tick 71,
        // yellow from 72 to 94, then white. label1 starts out white and returns to white after its
        // highlight.
        EXPECT_EQ(c.Label2.backColour(), k < 72 ? WindowBackground : k < 95 ? Yellow : White);
        EXPECT_EQ(c.Label3.backColour(), c.Label2.backColour());
        EXPECT_EQ(c.Label4.backColour(), WindowBackground);
        EXPECT_EQ(c.Label4.caption(), "VEK");
        EXPECT_EQ(c.label1.caption(), "(EF2000 ELITE BRIEFING ROOM)");
        EXPECT_EQ(c.Label2.caption(), "Helpdesk01");
        EXPECT_EQ(c.Label3.caption(), "(Any Problems?)");

        // The target blinks: on at 34 and 35, off at 36 and 37, on again from 38. It is still up
        // when the click of tick 42 blocks, and goes at 44.
        EXPECT_EQ(c.Image1.picture(),
                  within(k, 34, 35) || within(k, 38, 43) ? chat().PicTargetChat : nullptr);
        EXPECT_EQ(c.Image2.picture(),
                  within(k, 124, 125) || within(k, 128, 131) ? chat().PicTargetCreate : nullptr);
        // One image serves both panels. It is empty from tick 150 to 160, between the create-room
        // panel and the search panel.
        EXPECT_EQ(c.Image3.picture(), within(k, 132, 149) ? chat().PicCreate
                                      : k >= 161          ? chat().PicSearch
                                                          : nullptr);
        EXPECT_EQ(c.Image4.picture(),
                  within(k, 140, 141) || within(k, 144, 147) ? chat().PicTargetOk : nullptr);
        // The last showing lasts a single tick, but the click of tick 160 blocks during it, so it
        // stays in view for the length of that click as well.
        EXPECT_EQ(c.Image5.picture(), within(k, 156, 157) || k == 160 ? chat().PicTargetSearch : nullptr);
    }
    EXPECT_EQ(t.texts(180),
              (std::vector<std::string>{"close click", "close chatp", "close chatn", "close rooms",
                                        "close help", "close rooms2", "close search"}));
    EXPECT_FALSE(chat().loaded());
    // The lesson ends on the due time of tick 180, so the three blocking clicks have delayed it by
    // their own length and no more.
    EXPECT_EQ(h.now(), t.due(180));
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
    EXPECT_EQ(menu().ButtonState[kChatButton], 2);
}

TEST_F(ChatAreaTest, EachClickSoundsOverWhatItsTickShowedBefore) {
    openBoth();
    std::vector<std::string> seen;
    // The watch looks at the screen at the moment the command is sent. The full text is compared,
    // with its "wait", so that other commands leave no entry.
    CommandWatch watch(h, [&](std::string_view text) {
        if (text != "play click from 0 wait") return;
        ChatAreaControls& c = chat().ui();
        seen.push_back(std::to_string(chat().StepCount) + (c.Image1.picture() ? " chat" : "") +
                       (c.Image2.picture() ? " create" : "") + (c.Image5.picture() ? " search" : "") +
                       (c.label1.visible() ? " rooms" : "") + (c.Image3.picture() ? " panel" : ""));
    });
    start();
    // 180 ticks of 250 ms take 45,000 ms, which leaves 5,000 ms for the three clicks.
    h.run(50000);
    // StepCount already holds the new tick while the pictures are still those of the tick before.
    // At 132 the labels are visible and the panel is empty, although the same tick hides the
    // labels and shows the panel.
    EXPECT_EQ(seen, (std::vector<std::string>{"42 chat", "132 create rooms", "160 search"}));
}

TEST_F(ChatAreaTest, WithEverySoundMissingItKeepsItsPaceAndShowsEverything) {
    // The files go before the screens open, so neither the menu nor the lesson finds them.
    for (const char* id : kSpeech)
        folder.remove(std::string("res/speech/") + id + ".wav");
    folder.remove("res/wav/slicclik.wav");
    ::testing::internal::CaptureStderr();
    openBoth();
    // The button's own click is missing too: it shows its box and goes on.
    LessonTicks t(*this, clickButton(kChatButton), {}, 0);
    ChatAreaControls& c = chat().ui();
    // Tick 161 is the first with the search panel, and all three clicks lie behind it.
    t.to(161);
    EXPECT_EQ(c.Image3.picture(), chat().PicSearch);
    EXPECT_EQ(c.Picture1.picture(), chat().PicRooms);
    t.to(180);
    EXPECT_FALSE(chat().loaded());
    // The tick counter was built with no blocking ticks and a click length of 0, so a wait on a
    // missing sound would make the clock run past this due time.
    EXPECT_EQ(h.now(), t.due(180)) << "no click held the timeline";
    ::testing::internal::GetCapturedStderr();
}

TEST_F(ChatAreaTest, ControlsStackInDesignOrderAndRoomCaptionsFitTheirLine) {
    openBoth();
    LessonTicks t = start();
    ChatAreaControls& c = chat().ui();
    // The list runs from front to back: Image4 stands before Image3, and the pixels read below
    // show the OK target in front of the panel.
    const std::vector<const platform::Control*> design{&c.Label4, &c.label1, &c.Image5, &c.Image4, &c.Image3,
                                                       &c.Image2, &c.Image1, &c.Label3, &c.Label2};
    EXPECT_EQ(
        std::vector<const platform::Control*>(c.Picture1.children().begin(), c.Picture1.children().end()),
        design);
    for (const platform::Label* l : {&c.Label4, &c.label1, &c.Label2, &c.Label3})
        EXPECT_EQ(platform::wrapText(l->caption(), l->pixelRect().w, *h.font).size(), 1u) << l->caption();

    // The OK target over the create-room panel.
    t.to(140);
    EXPECT_EQ(rgbOver(c.Image4), kOkColour);
    platform::Rect panel = c.Image3.pixelRect();
    // Four pixels in from the panel's bottom right corner the target does not reach, so the
    // panel's own colour shows there.
    EXPECT_EQ(rgbAt({panel.right() - 4, panel.bottom() - 4}), kCreateColour);
    // Tick 142 falls in the gap of the blink, between 140 to 141 and 144 to 147, so the panel
    // shows through at the same place.
    t.to(142);
    EXPECT_EQ(rgbOver(c.Image4), kCreateColour);
}

TEST_F(ChatAreaTest, ActivationLeavesItAloneAndTheChatButtonStartsItOver) {
    openBoth();
    LessonTicks t = start();
    t.to(70);
    h.clickAt(mainMenuStrip());
    h.clickAt(chat().ui().Picture1);
    EXPECT_EQ(h.display.active(), &chat().ui().window);
    EXPECT_EQ(chat().StepCount, 70);

    std::size_t mark = h.mark();
    clickButton(kChatButton);
    std::vector<std::string> sent = lessonCommands(mark);
    ASSERT_GE(sent.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 7),
              (std::vector<std::string>{"close click", "close chatp", "close chatn", "close rooms",
                                        "close help", "close rooms2", "close search"}));
    ChatAreaControls& c = chat().ui();
    EXPECT_EQ(chat().StepCount, 0);
    EXPECT_FALSE(c.Label2.visible());
    EXPECT_EQ(c.Label2.backColour(), WindowBackground);
    EXPECT_NE(c.Picture1.picture(), chat().PicRooms);
    mark = h.mark();
    h.run(250);
    EXPECT_EQ(lessonCommands(mark), std::vector<std::string>{"play chatp from 0"});
}

// With the generated media, both lessons find every file they name.
TEST_F(TutorialTest, ChatAndOwnLockerLessonsFindEveryFileTheyName) {
    ::testing::internal::CaptureStderr();
    openBoth();
    for (int n : {10, 11}) {
        clickButton(n);
        // 50,000 ms lets one lesson run to its end before the next button is pressed.
        h.run(50000);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    // The two screens are different classes, so the cast gives the list one element type.
    for (ui::Form* f : {static_cast<ui::Form*>(&s().LockerRm2), static_cast<ui::Form*>(&s().ChatArea)})
        EXPECT_FALSE(f->loaded()) << f->name();
    // The pictures are read after both forms have unloaded: the holders belong to the lesson
    // objects and outlast the windows.
    for (const platform::Picture& p :
         {s().ChatArea.PicTargetChat, s().ChatArea.PicTargetCreate, s().ChatArea.PicCreate,
          s().ChatArea.PicTargetOk, s().ChatArea.PicTargetSearch, s().ChatArea.PicRooms,
          s().ChatArea.PicSearch, s().LockerRm2.PicTargetAccept, s().LockerRm2.PicTargetStart,
          s().LockerRm2.PicOverlay, s().LockerRm2.PicButton})
        EXPECT_NE(p, nullptr);
}

} // namespace
} // namespace tutorial_test
