// The quit button: the credits' load runs inside the main menu's click, closes the menu
// under it, holds the thread for the whole applause and ends the process; nothing of the
// menu and no unload runs after that. Every step is printed from inside the dying process
// and read back from its standard error.

#include "shell/ShellFixture.h"

#include "app/Screens.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <cstdio>
#include <fstream>

namespace shell_test {
namespace {

// The length of a PCM wave file in milliseconds, from its header (0 when unreadable).
long long waveLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](std::size_t at) {
        return at + 4 <= bytes.size()
                   ? static_cast<unsigned long long>(static_cast<unsigned char>(bytes[at])) |
                         static_cast<unsigned long long>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                         static_cast<unsigned long long>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
                         static_cast<unsigned long long>(static_cast<unsigned char>(bytes[at + 3])) << 24
                   : 0ull;
    };
    unsigned long long byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        unsigned long long size = u32(at + 4);
        if (id == "fmt ") byteRate = u32(at + 8 + 8);
        if (id == "data") return byteRate ? static_cast<long long>(size * 1000 / byteRate) : 0;
        at += 8 + size + (size & 1);
    }
    return 0;
}

std::string escapeRegex(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// Prints each command once it has returned, with the screen on top, whether the main menu
// is loaded and how deep in handlers the thread is; a blocking play also says how long it
// held the thread.
void reportCommands(Harness& h, long long applause) {
    h.mci.observer = [&h, applause, previous = h.now()](std::string_view text, std::string_view,
                                                        std::uint32_t) mutable {
        platform::Window* top = h.display.topmost();
        std::string line = "sent: " + std::string(text) + " | top " + (top ? top->name() : "none") +
                           " menu " + (h.screens->mainmenu.loaded() ? "loaded" : "closed") + " in handler " +
                           std::to_string(h.loop.handlerDepth());
        if (text == "play clap from 0 wait") {
            long long waited = h.now() - previous;
            line += applause > 0 && waited >= applause - 1 && waited <= applause + 1
                        ? " for the whole applause"
                        : " for " + std::to_string(waited);
        }
        previous = h.now();
        std::fprintf(stderr, "%s\n", line.c_str());
    };
}

// The quit as the credits' load runs it; what the applause's play says of its length and
// what the media interface said of the applause's file go in as given.
std::string quitSequence(const Harness& h, const std::string& applause, const std::string& fileMessage = {}) {
    return escapeRegex("sent: close backwav | top mainmenu menu loaded in handler 1\n" + fileMessage +
                       "sent: " + h.withFolder("Open \"{F}\\res\\wav\\credwav.wav\" alias clap") +
                       " | top mainmenu menu loaded in handler 1\n"
                       "sent: close click | top credits menu loaded in handler 1\n"
                       "sent: close backwav | top credits menu loaded in handler 1\n"
                       "sent: close click | top credits menu loaded in handler 1\n"
                       "sent: play clap from 0 wait | top credits menu closed in handler 1 " +
                       applause +
                       "\n"
                       "sent: close clap | top credits menu closed in handler 1\n"
                       "sent: close clap | top credits menu closed in handler 1\n"
                       "process ended with status 0\n") +
           "$";
}

TEST_F(ShellTest, QuitShowsTheCreditsPlaysTheApplauseAndEndsWithNoUnload) {
    const long long applause = waveLengthMs(Harness::buildFolder() + "/res/wav/credwav.wav");
    ASSERT_GE(applause, 3000) << "credwav.wav should hold 3 to 5 seconds of applause";
    openMenu();
    // Any turn of the event loop during the credits would let this timer tick.
    platform::Timer watch(h.loop, 10, true, [] { std::fprintf(stderr, "a timer ticked\n"); });

    EXPECT_EXIT(
        {
            reportCommands(h, applause);
            platform::Point quit = Harness::centre(hotSpot(7));
            h.move(quit.x, quit.y);
            h.click(quit.x, quit.y);
            // Input given after the quit is never handled: the program ends first.
            h.clickOn(hotSpot(1));
            h.backend.key(32);
            h.run(1);
            std::fprintf(stderr, "the click returned\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), quitSequence(h, "for the whole applause"));
}

// Without the applause its play returns at once: the credits flash up and the program ends.
class WithoutApplause : public ShellTest {
protected:
    WithoutApplause() : ShellTest({"res/wav/credwav.wav"}) {}
};

TEST_F(WithoutApplause, TheProgramEndsRightAfterTheCreditsAreShown) {
    openMenu();
    EXPECT_EXIT(
        {
            reportCommands(h, 0);
            h.clickOn(hotSpot(7));
            h.run(1);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        quitSequence(h, "for 0", h.withFolder("orvanta: media file not found: {F}/res/wav/credwav.wav\n")));
}

TEST_F(ShellTest, CreditsStandCentredAloneOnTheBackdropDuringTheApplause) {
    h.startUp();
    h.run(500);
    ASSERT_TRUE(menu().Visible());
    EXPECT_EXIT(
        {
            h.mci.observer = [&](std::string_view text, std::string_view, std::uint32_t) {
                if (text != "play clap from 0 wait") return;
                std::string stack;
                for (platform::Window* w : h.display.stack())
                    stack += w->name() + " ";
                platform::Rect r = h.pixelRect(s().credits);
                std::fprintf(stderr, "visible: %s| credits at %d,%d %dx%d\n", stack.c_str(), r.x, r.y, r.w,
                             r.h);
            };
            h.clickOn(hotSpot(7));
            h.run(1);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "visible: initial credits \\| credits at 192,144 640x480\n");
}

} // namespace
} // namespace shell_test
