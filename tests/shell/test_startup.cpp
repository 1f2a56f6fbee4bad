// The start-up: the backdrop, the panel and the start-up window, the intro video inside
// it, the splash's greeting, the main menu coming up; the panel's click given during the
// video; and the start-up going on over missing, broken and oddly placed media.

#include "support/Harness.h"
#include "support/ProgramFolder.h"
#include "support/TestNames.h"

#include "platform/Paths.h"
#include "platform/Window.h"
#include "shell/Orvanta.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::ProgramFolder;

namespace {

// Searches from the given index inclusive and returns npos when no command has exactly this text,
// so a caller must check the result before using it as an index.
std::size_t indexOf(const Harness& h, std::string_view text, std::size_t from = 0) {
    for (std::size_t i = from; i < h.commands.size(); ++i)
        if (h.commands[i].text == text) return i;
    return std::string::npos;
}

// Works out the expected length from the media file itself, so the timing checks follow whatever
// clips were generated. A file that cannot be opened counts as 0.
platform::Millis lengthOf(const std::string& file) {
    // The suffix test is case-sensitive: only a name ending in capital .AVI is opened as video,
    // and any other name goes to the audio loader.
    if (file.ends_with(".AVI")) {
        platform::FfmpegVideo video;
        std::string error;
        auto resolved = platform::resolvePath(file);
        auto clip = resolved ? video.open(*resolved, &error) : nullptr;
        return clip ? clip->duration() : 0;
    }
    // A clock and audio of its own keep this measurement out of the harness's clock and sound log.
    platform::VirtualClock clock;
    platform::testing::SilentAudio audio(clock);
    std::string error;
    auto id = audio.load(file, &error);
    return id ? audio.length(*id) : 0;
}

} // namespace

// NextWord shortens the string it is given, so each case lists the results of successive calls on
// one text and then what is left. A blank stays with the word before it, as in "160 ". A mark at
// the very end is left behind: "12." yields "12" and leaves ".", and a mark standing alone is then
// returned as a word itself, as the second call on "why?" shows.
TEST(NextWord, TakesWordsOffTheFrontAndGivesATrailingMarkBack) {
    struct Case {
        std::string text;
        std::vector<std::string> words; // successive calls
        std::string rest;
    };
    const std::vector<Case> cases{
        {"0 0 160 120", {"0 ", "0 ", "160 ", "120"}, ""},
        {"12.", {"12"}, "."},
        {"say it!", {"say ", "it"}, "!"},
        {"why?", {"why", "?"}, ""},
        {".", {"."}, ""},
        {"a, b", {"a, "}, "b"},
        {"", {"", ""}, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        for (const std::string& w : c.words)
            EXPECT_EQ(shell::Orvanta::NextWord(text), w) << c.text;
        // Checked only after all the calls, as it is the remainder they leave together.
        EXPECT_EQ(text, c.rest) << c.text;
    }
    EXPECT_EQ(shell::Max(3, 5), 5);
    EXPECT_EQ(shell::Max(-2, 0), 0);
}

TEST(StartUp, RunsEveryStepInOrderAndLeavesTheMainMenuOnTheBackdrop) {
    Harness h;
    const platform::Millis video = lengthOf(h.folder() + "/res/video/finalw.AVI");
    const platform::Millis greeting = lengthOf(h.folder() + "/res/speech/swg.wav");
    h.startUp();

    auto& s = *h.screens;
    const std::string where = "Where VidClip destination";
    std::size_t w = indexOf(h, where);
    ASSERT_NE(w, std::string::npos);
    EXPECT_EQ(h.commands[0].text, h.withFolder("Open \"{F}\\res\\video\\finalw.AVI\" alias VidClip"));
    EXPECT_EQ(h.commands[1].text.rfind("Window VidClip handle ", 0), 0u);

    // The clip is centred in the 333x267 inner area of the start-up window.
    const std::string& reply = h.commands[w].reply;
    int vw = 0, vh = 0, l = 0, t = 0;
    // The reply holds left, top, width and height; only the last two are used below, since the
    // position is worked out anew from the window's inner size.
    ASSERT_EQ(std::sscanf(reply.c_str(), "%d %d %d %d", &l, &t, &vw, &vh), 4) << reply;
    EXPECT_EQ(s.Orvanta.VidWidth, vw);
    EXPECT_EQ(s.Orvanta.VidLeft, (333 - vw) / 2);
    EXPECT_EQ(s.Orvanta.VidTop, (267 - vh) / 2);
    // The text is compared exactly, including the double blanks before both coordinates. A clip of
    // 160 by 120 would give left 86 and top 73, as the halves are rounded down.
    EXPECT_EQ(h.commands[w + 1].text, "Put VidClip destination at  " + std::to_string((333 - vw) / 2) + "  " +
                                          std::to_string((267 - vh) / 2) + " " + std::to_string(vw) + " " +
                                          std::to_string(vh));
    EXPECT_EQ(h.commands[w + 2].text, "Play VidClip From 0 wait");

    std::vector<std::string> order{h.withFolder("Open \"{F}\\res\\speech\\swg.wav\" alias hello"),
                                   "play hello from 0 wait",
                                   h.withFolder("Open \"{F}\\res\\wav\\start.wav\" alias backwav"),
                                   "status backwav position",
                                   "play backwav from 0",
                                   "close hello",
                                   "Close VidClip"};
    // Each search starts where the last command was found, so the list must appear in this order,
    // though other commands may stand between. When one is missing, the position stays put and the
    // rest are still checked.
    std::size_t at = w;
    for (const std::string& c : order) {
        std::size_t next = indexOf(h, c, at);
        EXPECT_NE(next, std::string::npos) << c;
        if (next != std::string::npos) at = next;
    }

    // The video and the greeting each held the thread for their whole length.
    EXPECT_GE(h.now(), video + greeting);
    // The allowance of 200 ms covers everything in the start-up besides the two clips; a further
    // long wait would break this bound.
    EXPECT_LT(h.now(), video + greeting + 200);

    EXPECT_FALSE(s.Orvanta.loaded());
    EXPECT_FALSE(s.Orvanta1.loaded());
    EXPECT_FALSE(s.splash.loaded());
    auto stack = h.display.stack();
    // The stack runs from bottom to top, and its size must be certain before the two entries are
    // read.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->name(), "initial");
    EXPECT_EQ(stack[1]->name(), "mainmenu");
    // The menu is centred on the 1024x768 display, so its corner lies at 191, 143. The pixel at 5,
    // 5 is therefore outside it and shows the backdrop.
    EXPECT_EQ(h.pixelRect(s.mainmenu), (platform::Rect{(1024 - 642) / 2, (768 - 482) / 2, 642, 482}));
    EXPECT_EQ(h.pixel(5, 5), 0xFF000000u);
}

// The start-up window is 5000x4000 twips (333x267 pixels) centred on the display, so its
// place changes with the display and the clip's place inside it does not. With the mouse
// over the middle of the display, the hourglass stands over the splash from its show to the
// greeting's end, and the main menu that follows takes it away.
struct StartUpDisplay {
    platform::Point display;
    platform::Rect window;
    friend void PrintTo(const StartUpDisplay& d, std::ostream* os) {
        *os << d.display.x << "x" << d.display.y;
    }
};

class StartUpOn : public ::testing::TestWithParam<StartUpDisplay> {};

TEST_P(StartUpOn, CentresTheStartUpWindowAndShowsTheHourglassOverTheSplash) {
    const StartUpDisplay c = GetParam();
    Harness h(HarnessOptions{c.display, {}});
    h.move(c.display.x / 2, c.display.y / 2);
    h.run(0);
    platform::Rect window{};
    std::vector<std::pair<std::string, int>> cursors;
    auto record = h.mci.observer;
    h.mci.observer = [&](std::string_view text, std::string_view reply, std::uint32_t result) {
        record(text, reply, result);
        if (text.starts_with("Put VidClip"))
            for (const platform::Window* w : h.display.stack())
                if (w->name() == "Orvanta") window = w->pixelRect();
        if (text.find("swg.wav") != std::string_view::npos || text == "play hello from 0 wait")
            cursors.emplace_back(std::string(text.substr(0, 4)), h.backend.cursor());
    };
    h.startUp();
    h.mci.observer = record;

    EXPECT_EQ(window, c.window) << "at " << window.x << ", " << window.y << ", " << window.w << "x"
                                << window.h;
    std::size_t w = indexOf(h, "Where VidClip destination");
    ASSERT_NE(w, std::string::npos);
    int l = 0, t = 0, vw = 0, vh = 0;
    ASSERT_EQ(std::sscanf(h.commands[w].reply.c_str(), "%d %d %d %d", &l, &t, &vw, &vh), 4);
    EXPECT_EQ(h.commands[w + 1].text, "Put VidClip destination at  " +
                                          std::to_string(std::max(0, 333 - vw) / 2) + "  " +
                                          std::to_string(std::max(0, 267 - vh) / 2) + " " +
                                          std::to_string(vw) + " " + std::to_string(vh));
    using platform::pointers::Hourglass;
    EXPECT_EQ(cursors, (std::vector<std::pair<std::string, int>>{{"Open", Hourglass}, {"play", Hourglass}}))
        << "from the splash's open of the greeting to the greeting's end";
    EXPECT_NE(h.backend.cursor(), Hourglass) << "the main menu's own pointer once it is up";
}

INSTANTIATE_TEST_SUITE_P(Displays, StartUpOn,
                         ::testing::Values(StartUpDisplay{{800, 600}, {233, 167, 333, 267}},
                                           StartUpDisplay{{1024, 768}, {345, 251, 333, 267}},
                                           StartUpDisplay{{1280, 1024}, {473, 379, 333, 267}}),
                         [](const ::testing::TestParamInfo<StartUpDisplay>& named) {
                             return testing_support::displayName(named.param.display);
                         });

TEST(StartUp, APanelClickDuringTheVideoClosesClipAndPanelInTheMainMenusPass) {
    Harness h;
    // Queued now, taken in during the video: the panel's corner, outside the start-up window.
    h.click(200, 150);
    h.startUp();
    // The three positions bracket the moment the click is handled: after the menu has opened its
    // music, but before the splash's greeting is closed.
    std::size_t backwav = indexOf(h, h.withFolder("Open \"{F}\\res\\wav\\start.wav\" alias backwav"));
    std::size_t firstClose = indexOf(h, "Close VidClip");
    std::size_t hello = indexOf(h, "close hello");
    ASSERT_NE(firstClose, std::string::npos);
    EXPECT_GT(firstClose, backwav);
    EXPECT_LT(firstClose, hello);
    // A result of 0 means the command succeeded, so the clip was still open when the click closed
    // it.
    EXPECT_EQ(h.commands[firstClose].result, 0u);
    // The start-up's own close later finds nothing open.
    std::size_t second = indexOf(h, "Close VidClip", firstClose + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(h.commands[second].result, 0u);
    EXPECT_FALSE(h.screens->Orvanta1.loaded());
    EXPECT_EQ(h.display.topmost()->name(), "mainmenu");
}

// Each case spoils one file and states which of the two clips can still be heard. The spoiled menu
// pictures leave both flags true, as they must not disturb the video or the greeting.
TEST(StartUp, GoesOnOverMissingAndBrokenMedia) {
    struct Case {
        const char* what;
        std::function<void(ProgramFolder&)> spoil;
        bool videoPlays, greetingPlays;
    };
    const std::vector<Case> cases{
        {"missing video", [](ProgramFolder& f) { f.remove("res/video/finalw.AVI"); }, false, true},
        {"truncated video", [](ProgramFolder& f) { f.truncate("res/video/finalw.AVI", 2000); }, false, true},
        {"foreign video", [](ProgramFolder& f) { f.replace("res/video/finalw.AVI", "not a video at all"); },
         false, true},
        {"missing greeting", [](ProgramFolder& f) { f.remove("res/speech/swg.wav"); }, true, false},
        {"foreign greeting", [](ProgramFolder& f) { f.replace("res/speech/swg.wav", "RIFF....text"); }, true,
         false},
        {"missing menu frame", [](ProgramFolder& f) { f.remove("res/costs/costs3.bmp"); }, true, true},
        {"truncated menu frame", [](ProgramFolder& f) { f.truncate("res/what/what2.bmp", 100); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is spoiled before the harness is built on it, and being declared first it
        // also outlives the harness that uses its path.
        ProgramFolder folder;
        c.spoil(folder);
        Harness h(HarnessOptions{{1024, 768}, folder.path()});
        h.startUp();
        EXPECT_EQ(h.display.topmost()->name(), "mainmenu");
        bool video = false, greeting = false;
        for (const auto& e : h.audio.log) {
            if (e.what == "play" && e.file == "swg.wav") greeting = true;
            // A play entry without a file name is taken as the video's sound, while the greeting
            // is known by its name.
            if (e.what == "play" && e.file.empty()) video = true;
        }
        EXPECT_EQ(greeting, c.greetingPlays);
        // Checked one way only: a clip that cannot be opened must log no sound, and the other
        // cases ask nothing of this flag.
        if (!c.videoPlays) {
            EXPECT_FALSE(video);
        }
        // The menu's music still loops.
        h.run(300);
        EXPECT_TRUE(h.sentSince(0, "play backwav from 0"));
    }
}

// The folder's name contains blanks and the words alias and wait, which also occur in media
// commands, so the quoted path has to be read as one piece.
TEST(StartUp, WorksFromAProgramFolderWithBlanksAndCommandWords) {
    ProgramFolder folder("my alias folder wait here");
    Harness h(HarnessOptions{{1024, 768}, folder.path()});
    h.startUp();
    bool greeting = false;
    for (const auto& e : h.audio.log)
        if (e.what == "play" && e.file == "swg.wav") greeting = true;
    EXPECT_TRUE(greeting);
    EXPECT_EQ(h.commands[0].result, 0u) << h.commands[0].text;
    h.run(300);
    EXPECT_TRUE(h.sentSince(0, "play backwav from 0"));
    // Pictures are loaded by path without a media command, so a loaded frame shows that this route
    // copes with the name too.
    EXPECT_EQ(h.screens->mainmenu.CostsPics.frames[1] != nullptr, true);
}

// The start-up is not run here, so the two messages come from the two direct calls, one for each;
// a box shown only the first time would leave one.
TEST(StartUp, AMissingClickFileShowsTheMediaBoxEachTimeAndGoesOn) {
    ProgramFolder folder;
    folder.remove("res/wav/slicclik.wav");
    Harness h(HarnessOptions{{1024, 768}, folder.path()});
    h.screens->initial.PlayClick();
    h.screens->initial.PlayClick();
    ASSERT_EQ(h.backend.messages().size(), 2u);
    EXPECT_FALSE(h.backend.messages()[0].text.empty());
}

TEST(StartUp, TheBackdropTakesNoClicks) {
    Harness h;
    h.startUp();
    auto* before = h.display.active();
    h.click(3, 3); // the backdrop's corner
    // The click is only queued until the loop runs, so without this the comparison would pass
    // before anything had been handled.
    h.run(50);
    EXPECT_EQ(h.display.active(), before);
}
