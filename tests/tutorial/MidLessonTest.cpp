// A lesson button pressed in mid-lesson, over every lesson: the press closes the running
// screen with all of its sounds (its speech stops there and then), and the click that
// follows plays the click sound and starts the pressed button's lesson: another one, or the
// same one again from tick 1 with its controls as designed.

#include "tutorial/LessonScreenTable.h"
#include "tutorial/LessonTicks.h"
#include "tutorial/TutorialFixture.h"

#include "tutorial/LessonScreens.h"

#include <functional>
#include <ostream>

namespace tutorial_test {
namespace {

using platform::colours::White;
using platform::colours::WindowBackground;
using platform::colours::Yellow;
using namespace tutorial;

// The lesson buttons by their number on the panel.
constexpr int kSetUp = 2, kWhoAre = 3, kYourDet = 4, kWelcome = 5, kNotice = 6, kChoose = 7, kLocker = 8,
              kProposal = 9, kOwnLocker = 10, kChat = 11, kFriends = 12, kNews = 13, kHelp = 14;

// One lesson run, from the press of its button on.
struct LessonRun {
    Tutorial& t;
    platform::Millis shown;     // the lesson's first screen shown
    platform::Picture design;   // its Picture1's design picture, where a case keeps it
    std::size_t released = 0;   // the command mark at the click
    platform::Millis again = 0; // the click handled
    app::Screens& s() { return t.s(); }
    std::vector<std::string> sentSinceClick() const { return t.lessonCommands(released); }
};

struct MidLessonCase {
    const char* name;
    int lesson = 0;                        // the button that starts it
    const char* screen;                    // the screen that runs when the other button is pressed
    std::function<void(LessonRun&)> reach; // on to the moment of the press
    int pressed = 0;                       // the button pressed then
    std::vector<std::string> closes{};     // sent at the press, {F} the program folder
    const char* speech = nullptr;          // a sound that the press stops, or not (stopped false)
    bool stopped = false;
    std::function<void(LessonRun&)> after;                           // what follows the click
    std::vector<std::pair<const char*, platform::Millis>> lengths{}; // of sounds, where they matter
    friend void PrintTo(const MidLessonCase& c, std::ostream* os) { *os << c.name; }
};

std::string opening(std::string_view res, std::string_view alias) {
    return "open \"{F}" + std::string(res) + "\" alias " + std::string(alias);
}

const std::vector<std::string> kChatCloses{"close click", "close chatp",  "close chatn", "close rooms",
                                           "close help",  "close rooms2", "close search"};
const std::vector<std::string> kFriendsCloses{"close click", "close scum", "close logged", "close fo",
                                              "close reg"};
const std::vector<std::string> kHelpCloses{"close click", "close help", "close web"};
const std::vector<std::string> kLockerOpenings{
    opening("\\res\\speech\\locker2.wav", "lock2"), opening("\\res\\speech\\join.wav", "join"),
    opening("\\res\\speech\\!challen.wav", "challen"), opening("\\res\\wav\\slicclik.wav", "click")};
const std::set<int> kChatClicks{42, 132, 160}, kFriendsClicks{38, 47}, kNewsClicks{20, 77},
    kOwnLockerClicks{63, 70, 88};

// Runs a lesson to tick k, tick by tick, checking that each came on time.
std::function<void(LessonRun&)> toTick(Lesson& (*screen)(app::Screens&), int k, std::set<int> clicks = {}) {
    return [=](LessonRun& r) {
        Lesson& l = screen(r.s());
        LessonTicks(r.t, l, r.shown, clicks).to(k);
    };
}
template <auto Member> Lesson& lesson(app::Screens& s) {
    return s.*Member;
}

void chatStartsOver(LessonRun& r) {
    ChatArea& l = r.s().ChatArea;
    ChatAreaControls& c = l.ui();
    ASSERT_TRUE(l.Visible());
    EXPECT_EQ(l.StepCount, 0);
    EXPECT_EQ(c.Picture1.picture(), r.design);
    for (const platform::Label* lb : {&c.Label4, &c.label1, &c.Label2, &c.Label3})
        EXPECT_FALSE(lb->visible()) << lb->caption();
    EXPECT_EQ(c.label1.backColour(), White);
    for (const platform::Label* lb : {&c.Label4, &c.Label2, &c.Label3})
        EXPECT_EQ(lb->backColour(), WindowBackground) << lb->caption();
    for (const platform::Image* i : {&c.Image1, &c.Image2, &c.Image3, &c.Image4, &c.Image5})
        EXPECT_EQ(i->picture(), nullptr);
    LessonTicks fresh(r.t, l, r.again, kChatClicks);
    EXPECT_EQ(fresh.texts(1), std::vector<std::string>{"play chatp from 0"});
    fresh.to(44);
    EXPECT_EQ(c.Picture1.picture(), l.PicRooms);
}

void friendsStartOver(LessonRun& r) {
    Scumbags& l = r.s().scumbags;
    ASSERT_TRUE(l.Visible());
    EXPECT_EQ(l.StepCount, 0);
    for (const platform::Image* i : {&l.ui().Image1, &l.ui().Image2, &l.ui().Image3, &l.ui().Image4})
        EXPECT_EQ(i->picture(), nullptr);
    LessonTicks fresh(r.t, l, r.again, kFriendsClicks);
    EXPECT_EQ(fresh.texts(1), std::vector<std::string>{"play scum from 0"});
    fresh.to(40);
    EXPECT_EQ(l.ui().Image2.picture(), l.PicPopup);
}

void helpStartsOver(LessonRun& r) {
    Help1& l = r.s().Help1;
    ASSERT_TRUE(l.Visible());
    EXPECT_EQ(l.StepCount, 0);
    EXPECT_EQ(l.ui().Picture1.picture(), r.design);
    EXPECT_EQ(l.ui().Image1.picture(), nullptr);
    EXPECT_EQ(l.ui().Image2.picture(), nullptr);
    LessonTicks fresh(r.t, l, r.again);
    EXPECT_EQ(fresh.texts(1), std::vector<std::string>{"play help from 0"});
    fresh.to(25);
    EXPECT_EQ(l.ui().Picture1.picture(), l.PicHelpPage);
}

// The tick-1 speech of a lesson started again comes one tick after the click, once.
void speaksAtTickOne(LessonRun& r, const std::string& play) {
    r.t.h.loop.runUntil(r.again + kTick);
    auto speech = r.t.sent(r.released, play);
    ASSERT_EQ(speech.size(), 1u);
    EXPECT_EQ(speech[0].at, r.again + kTick);
}

// The proposal lesson pressed away for the locker room: nothing of it is left, and the
// locker room opens "click" of its own.
void lockerRoomAfterTheProposal(LessonRun& r) {
    std::vector<std::string> want{r.t.clickPath()};
    for (const std::string& o : kLockerOpenings)
        want.push_back(r.t.h.withFolder(o));
    EXPECT_EQ(r.sentSinceClick(), want);
    auto lockerClick = r.t.first(r.released, r.t.open("\\res\\wav\\slicclik.wav", "click"));
    ASSERT_TRUE(lockerClick);
    EXPECT_EQ(lockerClick->result, 0u);
    EXPECT_FALSE(r.s().noticeboard2.loaded());
    EXPECT_FALSE(r.s().newprop.loaded());
    EXPECT_TRUE(r.s().lockerRm3.Visible());
}

std::vector<std::string> boardThenForm() {
    std::vector<std::string> out{
        "close click", "close make", opening("\\res\\speech\\create2.wav", "create2"),
        opening("\\res\\speech\\create3.wav", "create3"), opening("\\res\\wav\\slicclik.wav", "click")};
    for (const char* c : {"close create2", "close create3", "close click"})
        out.push_back(c);
    return out;
}

using Lengths = std::vector<std::pair<const char*, platform::Millis>>;
const Lengths kChatLengths{{"helpdesk.wav", 20000}, {"rooms2.wav", 20000}};
const Lengths kWelcomeLengths{
    {"welcome.wav", 3000}, {"shows.wav", 8000}, {"headline.wav", 7000}, {"nboard.wav", 9000}};

// The chat and help lessons to tick k, their design picture kept first.
std::function<void(LessonRun&)> chatTo(int k) {
    return [k](LessonRun& r) {
        r.design = r.s().ChatArea.ui().Picture1.picture();
        toTick(lesson<&app::Screens::ChatArea>, k, kChatClicks)(r);
    };
}
std::function<void(LessonRun&)> helpTo(int k) {
    return [k](LessonRun& r) {
        r.design = r.s().Help1.ui().Picture1.picture();
        toTick(lesson<&app::Screens::Help1>, k)(r);
    };
}
// The set-up lesson shown by the set-up button pressed away from another lesson.
void setUpShown(LessonRun& r) {
    EXPECT_TRUE(r.s().setup.Visible());
}

const MidLessonCase kCases[] = {
    {.name = "ChatAtTick80ByTheNewsButton",
     .lesson = kChat,
     .screen = "ChatArea",
     .reach = chatTo(80),
     .pressed = kNews,
     .closes = kChatCloses,
     .speech = "helpdesk.wav",
     .stopped = true,
     .after = [](LessonRun& r) { EXPECT_FALSE(r.s().ChatArea.loaded()); },
     .lengths = kChatLengths},
    {.name = "ChatAtTick80ByItsOwnButton",
     .lesson = kChat,
     .screen = "ChatArea",
     .reach = chatTo(80),
     .pressed = kChat,
     .closes = kChatCloses,
     .speech = "helpdesk.wav",
     .stopped = true,
     .after = chatStartsOver,
     .lengths = kChatLengths},
    {.name = "ChatAtTick145ByItsOwnButton",
     .lesson = kChat,
     .screen = "ChatArea",
     .reach = chatTo(145),
     .pressed = kChat,
     .closes = kChatCloses,
     .speech = "rooms2.wav",
     .stopped = true,
     .after = chatStartsOver,
     .lengths = kChatLengths},
    {.name = "ChatEndedByItsOwnButton",
     .lesson = kChat,
     .screen = "ChatArea",
     .reach = chatTo(181),
     .pressed = kChat,
     .after = chatStartsOver,
     .lengths = kChatLengths},

    {.name = "FriendsAtTick50ByTheHelpButton",
     .lesson = kFriends,
     .screen = "scumbags",
     .reach = toTick(lesson<&app::Screens::scumbags>, 50, kFriendsClicks),
     .pressed = kHelp,
     .closes = kFriendsCloses,
     .speech = "regular.wav",
     .stopped = true,
     .after =
         [](LessonRun& r) {
             EXPECT_FALSE(r.s().scumbags.loaded());
             EXPECT_TRUE(r.s().Help1.Visible());
         },
     .lengths = {{"regular.wav", 4000}}},
    {.name = "FriendsAtTick44BeforeItsSpeechByItsOwnButton",
     .lesson = kFriends,
     .screen = "scumbags",
     .reach = toTick(lesson<&app::Screens::scumbags>, 44, kFriendsClicks),
     .pressed = kFriends,
     .closes = kFriendsCloses,
     .speech = "regular.wav",
     .stopped = false,
     .after = friendsStartOver,
     .lengths = {{"regular.wav", 4000}}},
    {.name = "FriendsEndedByItsOwnButton",
     .lesson = kFriends,
     .screen = "scumbags",
     .reach = toTick(lesson<&app::Screens::scumbags>, 66, kFriendsClicks),
     .pressed = kFriends,
     .speech = "regular.wav",
     .stopped = false,
     .after = friendsStartOver,
     .lengths = {{"regular.wav", 4000}}},

    {.name = "HelpAtTick30BeforeItsSpeechByTheNewsButton",
     .lesson = kHelp,
     .screen = "Help1",
     .reach = helpTo(30),
     .pressed = kNews,
     .closes = kHelpCloses,
     .speech = "web.wav",
     .stopped = false,
     .after = [](LessonRun& r) { EXPECT_FALSE(r.s().Help1.loaded()); },
     .lengths = {{"web.wav", 20000}}},
    {.name = "HelpAtTick50ByItsOwnButton",
     .lesson = kHelp,
     .screen = "Help1",
     .reach = helpTo(50),
     .pressed = kHelp,
     .closes = kHelpCloses,
     .speech = "web.wav",
     .stopped = true,
     .after = helpStartsOver,
     .lengths = {{"web.wav", 20000}}},
    {.name = "HelpAtTick99ByItsOwnButton",
     .lesson = kHelp,
     .screen = "Help1",
     .reach = helpTo(99),
     .pressed = kHelp,
     .closes = kHelpCloses,
     .speech = "web.wav",
     .stopped = true,
     .after = helpStartsOver,
     .lengths = {{"web.wav", 20000}}},
    {.name = "HelpEndedByItsOwnButton",
     .lesson = kHelp,
     .screen = "Help1",
     .reach = helpTo(101),
     .pressed = kHelp,
     .speech = "web.wav",
     .stopped = false,
     .after = helpStartsOver,
     .lengths = {{"web.wav", 20000}}},

    {.name = "OwnLockerRoomAtTick60ByItsOwnButton",
     .lesson = kOwnLocker,
     .screen = "LockerRm2",
     .reach = toTick(lesson<&app::Screens::LockerRm2>, 60, kOwnLockerClicks),
     .pressed = kOwnLocker,
     .closes = {"close yrgame", "close click", "close reject", "close Klick", "close rematch"},
     .after =
         [](LessonRun& r) {
             LockerRm2& room = r.s().LockerRm2;
             ASSERT_TRUE(room.Visible());
             LockerRm2Controls& c = room.ui();
             EXPECT_EQ(room.StepCount, 0);
             EXPECT_EQ(c.Label3.caption(), "");
             EXPECT_EQ(c.Label4.caption(), "");
             EXPECT_EQ(c.Label6.caption(), "");
             EXPECT_FALSE(c.Label10.visible());
             EXPECT_EQ(c.Image2.picture(), nullptr);
             EXPECT_EQ(c.Image3.picture(), nullptr);
             for (std::size_t i = r.released; i < r.t.h.commands.size(); ++i)
                 if (r.t.h.commands[i].text.rfind("open", 0) == 0) {
                     EXPECT_EQ(r.t.h.commands[i].result, 0u) << r.t.h.commands[i].text;
                 }
             std::size_t mark = r.t.h.mark();
             r.t.h.run(250);
             EXPECT_EQ(r.t.lessonCommands(mark), std::vector<std::string>{"play yrgame from 0"});
             // The background of the tutorial menu stops it too.
             r.t.h.clickAt(r.t.background());
             EXPECT_FALSE(room.loaded());
         }},

    {.name = "LockerRoomAtTick100ByItsOwnButton",
     .lesson = kLocker,
     .screen = "lockerRm3",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 100 * kTick + kClickMs);
             ASSERT_EQ(r.s().lockerRm3.ui().Label4.caption(), "Challenger");
         },
     .pressed = kLocker,
     .closes = {"close lock2", "close join", "close challen", "close click"},
     .after =
         [](LessonRun& r) {
             std::vector<std::string> want{r.t.clickPath()};
             for (const std::string& o : kLockerOpenings)
                 want.push_back(r.t.h.withFolder(o));
             EXPECT_EQ(r.sentSinceClick(), want);
             LockerRm3Controls& c = r.s().lockerRm3.ui();
             EXPECT_EQ(c.Label4.caption(), "Lurker");
             EXPECT_EQ(c.Label4.backColour(), WindowBackground);
             EXPECT_EQ(c.Label1.caption(), "");
             EXPECT_EQ(c.Label5.caption(), "");
             EXPECT_EQ(c.Label6.caption(), "");
             speaksAtTickOne(r, "play lock2 from 0");
             EXPECT_EQ(r.s().lockerRm3.StepCount, 1);
         }},

    {.name = "NewsAtTick30ByTheFriendsButton",
     .lesson = kNews,
     .screen = "news2",
     .reach = toTick(lesson<&app::Screens::news2>, 30, kNewsClicks),
     .pressed = kFriends,
     .closes = {"close click", "close newswav", "close service", "close info", "close comps", "close butt2"},
     .after =
         [](LessonRun& r) {
             EXPECT_FALSE(r.s().news2.loaded());
             auto reopened = r.t.first(r.released, r.t.open("\\res\\wav\\slicclik.wav", "click"));
             ASSERT_TRUE(reopened);
             EXPECT_EQ(reopened->result, 0u);
             EXPECT_TRUE(r.s().scumbags.Visible());
         }},

    {.name = "ChooseAtTick30ByItsOwnButton",
     .lesson = kChoose,
     .screen = "choose",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 30 * kTick);
             ASSERT_EQ(r.s().choose.ui().Label1.backColour(), Yellow);
         },
     .pressed = kChoose,
     .closes = {"close click", "close choose"},
     .after =
         [](LessonRun& r) {
             EXPECT_EQ(r.sentSinceClick(), (std::vector<std::string>{
                                               r.t.clickPath(), r.t.open("\\res\\wav\\slicclik.wav", "click"),
                                               r.t.open("\\res\\speech\\choose.wav", "choose")}));
             EXPECT_EQ(r.s().choose.StepCount, 0);
             EXPECT_EQ(r.s().choose.ui().Label1.backColour(), White);
             speaksAtTickOne(r, "play choose from 0");
         }},

    // The press closes the board, whose unload shows the form, and closes that form again.
    {.name = "ProposalBoardAtTick10ByTheLockerButton",
     .lesson = kProposal,
     .screen = "noticeboard2",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 10 * kTick);
             ASSERT_TRUE(r.s().noticeboard2.Visible());
         },
     .pressed = kLocker,
     .closes = boardThenForm(),
     .after = lockerRoomAfterTheProposal},
    {.name = "ProposalFormAtItsTick40ByTheLockerButton",
     .lesson = kProposal,
     .screen = "newprop",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 28 * kTick + kClickMs + 40 * kTick);
             ASSERT_TRUE(r.s().newprop.Visible());
         },
     .pressed = kLocker,
     .closes = {"close create2", "close create3", "close click"},
     .after = lockerRoomAfterTheProposal},

    {.name = "WhoAreYouInMidTypingByItsOwnButton",
     .lesson = kWhoAre,
     .screen = "whoare1",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 15 * kTick + 100);
             ASSERT_EQ(r.s().whoare1.ui().Label1.caption(), "QUARTZ");
         },
     .pressed = kWhoAre,
     .closes = {"close whowav"},
     .after =
         [](LessonRun& r) {
             WhoAre1& screen = r.s().whoare1;
             ASSERT_TRUE(screen.Visible());
             EXPECT_EQ(screen.StepCount, 0) << "its unload set it, its load does not";
             EXPECT_EQ(screen.ui().Label1.caption(), "");
             EXPECT_EQ(screen.ui().Image1.picture(), nullptr);
             r.t.h.loop.runUntil(r.again + 9 * kTick);
             EXPECT_EQ(screen.ui().Label1.caption(), "");
             r.t.h.loop.runUntil(r.again + 10 * kTick);
             EXPECT_EQ(screen.ui().Label1.caption(), "Q");
         }},

    {.name = "YourDetailsAtTick40ByItsOwnButton",
     .lesson = kYourDet,
     .screen = "yourdet",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 40 * kTick + 100);
             ASSERT_EQ(r.s().yourdet.ui().Label3.caption(), kFirstName);
         },
     .pressed = kYourDet,
     .closes = {"close details", "close email", "close cv", "close register"},
     .after =
         [](LessonRun& r) {
             YourDet& form = r.s().yourdet;
             ASSERT_TRUE(form.Visible());
             EXPECT_EQ(form.StepCount, 0);
             YourDetControls& c = form.ui();
             EXPECT_EQ(c.Label1.caption(), kNickname);
             for (const platform::Label* l :
                  {&c.Label2, &c.Label3, &c.Label4, &c.Label5, &c.Label6, &c.Label7}) {
                 EXPECT_EQ(l->caption(), "");
                 EXPECT_EQ(l->backColour(), WindowBackground);
             }
         }},

    {.name = "WelcomeAtTick5ByTheSetUpButton",
     .lesson = kWelcome,
     .screen = "welcome",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 5 * kTick);
             ASSERT_TRUE(r.s().welcome.Visible());
         },
     .pressed = kSetUp,
     .closes = {"close click", "close welwav", "close shows"},
     .speech = "welcome.wav",
     .stopped = true,
     .after = setUpShown,
     .lengths = kWelcomeLengths},
    {.name = "WelcomesNewsPageAtTick5ByTheSetUpButton",
     .lesson = kWelcome,
     .screen = "News",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 59 * kTick + kClickMs + 5 * kTick);
             ASSERT_TRUE(r.s().News.Visible());
         },
     .pressed = kSetUp,
     .closes = {"close headline", "close click1"},
     .speech = "headline.wav",
     .stopped = true,
     .after = setUpShown,
     .lengths = kWelcomeLengths},
    {.name = "NoticeBoardAtTick5ByTheSetUpButton",
     .lesson = kNotice,
     .screen = "noticeboard",
     .reach =
         [](LessonRun& r) {
             r.t.h.loop.runUntil(r.shown + 5 * kTick);
             ASSERT_TRUE(r.s().noticeboard.Visible());
         },
     .pressed = kSetUp,
     .closes = {"close nboard"},
     .speech = "nboard.wav",
     .stopped = true,
     .after = setUpShown,
     .lengths = kWelcomeLengths},
};

class ALessonButtonMidLesson : public ::testing::TestWithParam<MidLessonCase> {};

TEST_P(ALessonButtonMidLesson, ClosesTheLessonAndItsSpeechAndItsOwnButtonStartsItOver) {
    const MidLessonCase& c = GetParam();
    Tutorial t;
    for (const auto& [file, ms] : c.lengths)
        t.h.audio.setLength(file, ms);
    t.openBoth();
    LessonRun r{t, t.clickButton(c.lesson), nullptr};
    ASSERT_NO_FATAL_FAILURE(c.reach(r));
    Lesson* screen = lessonScreen(t.s(), c.screen);
    ASSERT_NE(screen, nullptr);

    std::size_t mark = t.h.mark();
    const platform::Point at = Harness::centre(t.button(c.pressed));
    t.h.pressAt(at);
    EXPECT_FALSE(screen->loaded()) << "closed at the press";
    std::vector<std::string> closes;
    for (const std::string& cl : c.closes)
        closes.push_back(t.h.withFolder(cl));
    EXPECT_EQ(t.lessonCommands(mark), closes);
    if (c.speech) {
        EXPECT_EQ(t.stoppedAt(c.speech, t.h.now()), c.stopped) << c.speech << " stopped at the press";
    }

    r.released = t.h.mark();
    t.h.releaseAt(at);
    r.again = t.h.now();
    std::vector<std::string> sent = r.sentSinceClick();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), t.clickPath()) << "the click sound first";
    EXPECT_EQ(t.menu().ButtonState[c.pressed], 2);
    c.after(r);
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, ALessonButtonMidLesson, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MidLessonCase>& named) {
                             return std::string(named.param.name);
                         });

} // namespace
} // namespace tutorial_test
