#include "MciFiles.h"

#include "media/Media.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Report.h"
#include "platform/Timer.h"
#include "platform/mci/MediaControl.h"
#include "platform/testing/HeadlessBackend.h"
#include "platform/testing/SilentAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

using namespace platform;
using mci_test::MediaFolder;
using mci_test::NoText;

namespace {

class MediaControlTest : public ::testing::Test {
protected:
    MediaControlTest() {
        mci_test::writeFile(folder.root() / "res/wav/click.wav", mci_test::waveBytes(250));
        mci_test::writeFile(folder.root() / "res/wav/start.wav", mci_test::waveBytes(1000));
        mci_test::writeFile(folder.root() / "res/wav/drone.wav", mci_test::waveBytes(500));
        mci.observer = [this](std::string_view c, std::string_view r, std::uint32_t res) {
            seen.push_back(std::string(c) + " -> [" + std::string(r) + "] " + std::to_string(res));
        };
    }

    // Passes 127 for a 128-byte buffer, which leaves the last byte as a guard that one test
    // checks.
    std::uint32_t send(const std::string& command) {
        result = mci.sendString(command, reply, 127);
        return result;
    }
    std::string replyText() const { return reply; }
    std::string open(const std::string& literal, const std::string& alias) {
        return "open " + folder.quoted(literal) + " alias " + alias;
    }
    // Plays logged for a file, as (at, from).
    std::vector<std::pair<Millis, Millis>> plays(const std::string& file) const {
        std::vector<std::pair<Millis, Millis>> out;
        for (const auto& e : audio.log)
            if (e.file == file && e.what == "play") out.emplace_back(e.at, e.from);
        return out;
    }

    MediaFolder folder;
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    Report report{std::cerr};
    MediaControl mci{MciServices{loop, audio, nullptr, nullptr, &report}};
    char reply[128] = {};
    std::uint32_t result = 0;
    std::vector<std::string> seen;
};

TEST_F(MediaControlTest, PathsAreFoundWithoutRegardToCaseAndBlanksOrKeywordsInQuotesChangeNothing) {
    EXPECT_EQ(send(open("\\RES\\Wav\\START.WAV", "backwav")), mcierr::Ok);
    EXPECT_EQ(send("status BackWav length"), mcierr::Ok);
    EXPECT_EQ(replyText(), "1000");
    EXPECT_EQ(send("status backwav position"), mcierr::Ok);
    EXPECT_EQ(replyText(), "0");
    EXPECT_EQ(send("status backwav mode"), mcierr::Ok);
    EXPECT_EQ(replyText(), "stopped");
    // The folder name holds "alias" and "wait": the play does not block and the alias holds.
    EXPECT_EQ(send("Play backwav From 0"), mcierr::Ok);
    EXPECT_EQ(clock.now(), 0);
    EXPECT_EQ(plays("start.wav").size(), 1u);
}

TEST_F(MediaControlTest, ASecondOpenOfAHeldNameFailsAndLeavesTheFirstDevice) {
    ASSERT_EQ(send(open("\\res\\wav\\start.wav", "snd")), mcierr::Ok);
    // Names are compared without regard to case, so SND collides with snd.
    EXPECT_EQ(send(open("\\res\\wav\\drone.wav", "SND")), mcierr::AliasInUse);
    EXPECT_EQ(send("play snd from 0"), mcierr::Ok);
    EXPECT_EQ(plays("start.wav").size(), 1u);
    EXPECT_TRUE(plays("drone.wav").empty());
    // A length of 1000 shows that start.wav still holds the name; drone.wav would give 500.
    EXPECT_EQ(send("status snd length"), mcierr::Ok);
    EXPECT_EQ(replyText(), "1000");
}

TEST_F(MediaControlTest, CloseFreesTheNameAndAClosedNameDoesNothing) {
    ASSERT_EQ(send(open("\\res\\wav\\start.wav", "snd")), mcierr::Ok);
    EXPECT_EQ(send("play snd from 0"), mcierr::Ok);
    EXPECT_EQ(send("Close SND"), mcierr::Ok);
    EXPECT_EQ(audio.log.back().what, "stop");
    // Commands to a closed name must fail before they touch the audio output, so the log may not
    // grow from here.
    const auto logged = audio.log.size();
    EXPECT_EQ(send("close snd"), mcierr::NoSuchDevice);
    EXPECT_EQ(send("play snd from 0"), mcierr::NoSuchDevice);
    EXPECT_EQ(send("status snd position"), mcierr::NoSuchDevice);
    EXPECT_EQ(replyText(), "");
    EXPECT_EQ(audio.log.size(), logged);
    // The name is free again, also for a failed open that leaves it free.
    EXPECT_EQ(send(open("\\res\\wav\\missing.wav", "snd")), mcierr::FileNotFound);
    EXPECT_EQ(send("status snd position"), mcierr::NoSuchDevice);
    EXPECT_EQ(send(open("\\res\\wav\\drone.wav", "snd")), mcierr::Ok);
}

TEST_F(MediaControlTest, PositionGrowsWhilePlayingStaysAtTheEndAndFromZeroRestarts) {
    ASSERT_EQ(send(open("\\res\\wav\\start.wav", "snd")), mcierr::Ok);
    send("play snd from 0");
    clock.advanceTo(300);
    send("status snd position");
    EXPECT_EQ(replyText(), "300");
    send("status snd mode");
    EXPECT_EQ(replyText(), "playing");
    send("play snd from 0");
    // The restart happened at 300, so the position at 450 is 450 - 300 = 150.
    clock.advanceTo(450);
    send("status snd position");
    EXPECT_EQ(replyText(), "150");
    // Long past the end the position is held at the length of 1000, not at the 4700 ms since the
    // restart.
    clock.advanceTo(5000);
    send("status snd position");
    EXPECT_EQ(replyText(), "1000");
    send("status snd mode");
    EXPECT_EQ(replyText(), "stopped");
    EXPECT_EQ(plays("start.wav"), (std::vector<std::pair<Millis, Millis>>{{0, 0}, {300, 0}}));
}

TEST_F(MediaControlTest, PlayWithoutFromGoesOnFromWhereItStands) {
    ASSERT_EQ(send(open("\\res\\wav\\drone.wav", "drone")), mcierr::Ok);
    EXPECT_EQ(send("play drone"), mcierr::Ok); // just opened: from the start
    clock.advanceTo(200);
    send("stop drone");
    clock.advanceTo(1000);
    // The 800 ms spent stopped do not count: the position is still 200, and the next play starts
    // there.
    send("status drone position");
    EXPECT_EQ(replyText(), "200");
    send("play drone");
    clock.advanceTo(5000);
    send("status drone position");
    EXPECT_EQ(replyText(), "500");
    // At its end it plays nothing.
    EXPECT_EQ(send("play drone"), mcierr::Ok);
    send("status drone mode");
    EXPECT_EQ(replyText(), "stopped");
    EXPECT_EQ(plays("drone.wav"), (std::vector<std::pair<Millis, Millis>>{{0, 0}, {1000, 200}}));
    // With nothing left to play, even a wait returns without moving the clock.
    EXPECT_EQ(send("play drone wait"), mcierr::Ok);
    EXPECT_EQ(clock.now(), 5000);
}

// Input that arrives during a blocking play, for the loop to find queued afterwards.
class OneInput final : public EventSource {
public:
    // Queues its handler at the first call and does nothing afterwards. sent tells that the loop
    // collected input, handled that it also ran it. The handler holds this, so the object must
    // live until the queue has been run.
    void collectInput(std::deque<std::function<void()>>& queue) override {
        if (sent) return;
        sent = true;
        queue.push_back([this] { handled = true; });
    }
    void presentIfDirty() override {}
    void waitForInput(Millis) override {}
    bool sent = false;
    bool handled = false;
};

TEST_F(MediaControlTest, AWaitPlayBlocksForTheSoundsLengthAndADueTimerTicksOnceAfter) {
    mci_test::writeFile(folder.root() / "res/wav/long.wav", mci_test::waveBytes(1234));
    ASSERT_EQ(send(open("\\res\\wav\\long.wav", "w")), mcierr::Ok);
    int ticks = 0;
    // Due first at 100, so twelve periods pass during the play below.
    Timer timer(loop, 100, true, [&] { ++ticks; });
    OneInput input;
    loop.setEventSource(&input);

    EXPECT_EQ(send("play w from 0 wait"), mcierr::Ok);
    EXPECT_EQ(clock.now(), 1234);
    // The blocking play lets time pass and collects input, but runs neither the timer nor the
    // input handler.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(input.sent);
    EXPECT_FALSE(input.handled);
    EXPECT_EQ(loop.pendingInput(), 1u);
    send("status w position");
    EXPECT_EQ(replyText(), "1234");

    loop.runUntil(1234);
    EXPECT_TRUE(input.handled);
    // The missed periods collapse into one tick, and the next is counted from it: 1234 + 100 =
    // 1334.
    EXPECT_EQ(ticks, 1);
    loop.runUntil(1333);
    EXPECT_EQ(ticks, 1);
    loop.runUntil(1334);
    EXPECT_EQ(ticks, 2);
    // The input object is local and goes before the loop, which must not keep a pointer to it.
    loop.setEventSource(nullptr);
}

TEST_F(MediaControlTest, AWaitPlayOfWhatIsNotOpenFailsAtOnce) {
    EXPECT_EQ(send("play hello from 0 wait"), mcierr::NoSuchDevice);
    // A path in quotes is taken as a file, so its failure is a missing file and not a missing
    // device.
    EXPECT_EQ(send("play " + folder.quoted("\\res\\wav\\gone.wav") + " wait"), mcierr::FileNotFound);
    EXPECT_EQ(clock.now(), 0);
    EXPECT_TRUE(audio.log.empty());
}

TEST_F(MediaControlTest, AFileNamedInPlaceOfAnAliasIsOpenedPlayedAndClosedAgain) {
    const std::string click = folder.quoted("\\res\\wav\\CLICK.wav");
    EXPECT_EQ(send("play  " + click + " wait"), mcierr::Ok);
    // Each play takes the full 250 ms of the sound, so the second one ends at 500 and has started
    // afresh.
    EXPECT_EQ(clock.now(), 250);
    EXPECT_EQ(send("play " + click + " wait"), mcierr::Ok);
    EXPECT_EQ(clock.now(), 500);
    EXPECT_EQ(plays("click.wav").size(), 2u);
    EXPECT_EQ(send("close " + click), mcierr::NoSuchDevice); // nothing left open
}

TEST_F(MediaControlTest, TheReplyEndsInANulAndLeavesTheRestOfTheBuffer) {
    std::memset(reply, 'x', sizeof reply);
    ASSERT_EQ(send(open("\\res\\wav\\start.wav", "snd")), mcierr::Ok);
    EXPECT_EQ(reply[0], '\0');
    EXPECT_EQ(reply[1], 'x');
    send("status snd length");
    EXPECT_EQ(std::string(reply, 6), std::string("1000\0x", 6));
    // The shorter reply overwrites two bytes and leaves 00, the NUL and x from before. The
    // expected literal is split because \0 followed by digits would be read as one octal escape.
    send("status snd position");
    EXPECT_EQ(std::string(reply, 6), std::string("0\0"
                                                 "00\0x",
                                                 6));
    // A failed command still empties the reply by writing a NUL at its start, so old text is not
    // taken for an answer.
    EXPECT_EQ(send("status nothing position"), mcierr::NoSuchDevice);
    EXPECT_EQ(std::string(reply, 6), std::string("\0\0"
                                                 "00\0x",
                                                 6));
    EXPECT_EQ(reply[127], 'x');

    // A reply that does not fit is not written at all; nothing goes past the length given.
    char small[8];
    std::memset(small, 'y', sizeof small);
    // The four digits need five bytes with their NUL, so a length of 4 is one short and 5 just
    // fits.
    EXPECT_EQ(mci.sendString("status snd length", small, 4), mcierr::ReplyTooLong);
    EXPECT_EQ(std::string(small, 8), std::string("\0yyyyyyy", 8));
    EXPECT_EQ(mci.sendString("status snd length", small, 5), mcierr::Ok);
    EXPECT_EQ(std::string(small, 8), std::string("1000\0yyy", 8));

    // Through a screen's fields, as every screen sends.
    media::MediaFields f;
    f.MciReply.fill('z');
    media::sendMci(mci, f, "status snd length");
    EXPECT_EQ(f.reply(), "1000");
    // 1000 and its NUL fill places 0 to 4, so 5 is the first untouched one.
    EXPECT_EQ(f.MciReply[5], 'z');
    EXPECT_EQ(f.MciReply[127], 'z');
    EXPECT_EQ(media::replyNumber(f), 1000);
    media::sendMci(mci, f, "close snd");
    EXPECT_EQ(f.reply(), "");
    EXPECT_EQ(f.MciResult, 0);
    media::sendMci(mci, f, "close snd");
    EXPECT_EQ(f.MciResult, static_cast<std::int32_t>(mcierr::NoSuchDevice));
}

TEST_F(MediaControlTest, TheObserverSeesEveryCommandWithItsReplyAndResult) {
    send(open("\\res\\wav\\drone.wav", "d"));
    send("status d length");
    send("bogus d");
    // execute does not go through the fixture's send, yet the observer must see it too.
    mci.execute("close d");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], "status d length -> [500] 0");
    EXPECT_EQ(seen[2], "bogus d -> [] " + std::to_string(mcierr::UnknownCommand));
    EXPECT_EQ(seen[3], "close d -> [] 0");
}

TEST_F(MediaControlTest, BadFilesAndUnknownTypesFailCleanly) {
    const auto wav = folder.root() / "res/wav";
    const std::string good = mci_test::waveBytes(400);
    mci_test::writeFile(wav / "foreign.wav", "This is plain text, not a sound.\n");
    mci_test::writeFile(wav / "header.wav", good.substr(0, 30));
    mci_test::writeFile(wav / "empty.wav", "");
    mci_test::writeFile(wav / "tune.mp3", good);
    mci_test::writeFile(wav / "short.wav", mci_test::waveBytes(400, 8000, 3200)); // claims 200 ms more
    const std::string quoteFolder = "\\x-quote \"folder";
    std::filesystem::create_directories(folder.root() / "x-quote \"folder/res/wav");
    mci_test::writeFile(folder.root() / "x-quote \"folder/res/wav/start.wav", good);

    // Each row: the commands sent in turn, the result of the last, the lines said on standard
    // error and the longest the row may hold the caller.
    struct Case {
        const char* what;
        std::vector<std::string> commands;
        std::uint32_t code;
        int lines;
        Millis limit;
    };
    const std::string quotedPath = media::quoted(folder.windows(quoteFolder + "\\res\\wav\\start.wav"));
    const std::string rawPath = "\"" + folder.windows(quoteFolder + "\\res\\wav\\start.wav") + "\"";
    const Case cases[] = {
        {"text as a wave", {open("\\res\\wav\\foreign.wav", "f")}, mcierr::CannotReadFile, 1, 0},
        {"a wave header cut short", {open("\\res\\wav\\header.wav", "f")}, mcierr::CannotReadFile, 1, 0},
        {"an empty wave", {open("\\res\\wav\\empty.wav", "f")}, mcierr::CannotReadFile, 1, 0},
        {"no device for the type", {open("\\res\\wav\\tune.mp3", "f")}, mcierr::UnknownFileType, 1, 0},
        {"no such folder", {open("\\res\\nowhere\\x.wav", "f")}, mcierr::FileNotFound, 1, 0},
        {"a folder as the file", {open("\\res\\wav", "f")}, mcierr::UnknownFileType, 1, 0},
        {"data cut short", {open("\\res\\wav\\short.wav", "f")}, mcierr::Ok, 0, 0},
        {"a folder with a quote, quoted",
         {"open " + quotedPath + " alias f", "play f from 0 wait"},
         mcierr::Ok,
         0,
         400},
        {"a folder with a quote, played by its path", {"play " + quotedPath + " wait"}, mcierr::Ok, 0, 400},
        {"a path whose quote was not doubled, sent three times",
         {"open " + rawPath + " alias f", "open " + rawPath + " alias f", "open " + rawPath + " alias f"},
         mcierr::BadSyntax,
         1,
         0},
        {"a missing file opened 36 times",
         std::vector<std::string>(36, "play " + folder.quoted("\\res\\wav\\slicclik.wav") + " wait"),
         mcierr::FileNotFound, 1, 0},
        {"a destination beyond 16 bits",
         {open("\\res\\wav\\start.wav", "f"), "put f destination at 2147483600 -2147483600 2147483647 100"},
         mcierr::OutOfRange,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Millis before = clock.now();
        ::testing::internal::CaptureStderr();
        for (const std::string& command : c.commands)
            send(command);
        const std::uint32_t last = result;
        send("close f");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(last, c.code);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.lines) << err;
        if (err.find("media command") == std::string::npos) {    // that line quotes the command as sent
            EXPECT_EQ(err.find('\\'), std::string::npos) << err; // real paths, '/' only
        }
        EXPECT_LE(clock.now() - before, c.limit);
    }

    EXPECT_EQ(send(open("\\res\\wav\\short.wav", "f") + " type waveaudio"), mcierr::Ok);
    send("status f length");
    EXPECT_EQ(replyText(), "400");
    EXPECT_EQ(send(open("\\res\\wav\\start.wav", "g") + " type cdaudio"), mcierr::UnknownFileType);
    EXPECT_EQ(send("put f destination"), mcierr::Unsupported);
}

TEST_F(MediaControlTest, SilentAudioLengthsCanBeSetByFileName) {
    // Overrides the real 1000 ms; the name matches although the open below writes it with a
    // capital.
    audio.setLength("start.wav", 43950);
    ASSERT_EQ(send(open("\\res\\wav\\Start.wav", "backwav")), mcierr::Ok);
    send("status backwav length");
    EXPECT_EQ(replyText(), "43950");
    send("play backwav from 0 wait");
    EXPECT_EQ(clock.now(), 43950);
    ASSERT_FALSE(audio.log.empty());
    EXPECT_EQ(audio.log.back().what, "end");
    EXPECT_EQ(audio.log.back().at, 43950);
}

TEST(MediaControlExecute, AMissingFileShowsOneMessageBoxAndReturns) {
    MediaFolder folder;
    mci_test::writeFile(folder.root() / "res/wav/slicclik.wav", mci_test::waveBytes(120));
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    platform::testing::HeadlessBackend backend({640, 480});
    NoText text;
    Display display(backend, text, loop);
    // The display lets a failed execute show a message box; the video service stays null because
    // only sounds are played here.
    MediaControl mci{MciServices{loop, audio, nullptr, &display}};

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(mci.execute("play " + folder.quoted("\\res\\wav\\missing.wav") + " wait"));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(backend.messages()[0].title, "Media error");
    EXPECT_NE(backend.messages()[0].text.find(mciErrorText(mcierr::FileNotFound)), std::string::npos);
    EXPECT_EQ(clock.now(), 0);

    EXPECT_TRUE(mci.execute("play " + folder.quoted("\\res\\wav\\SLICCLIK.WAV") + " wait"));
    EXPECT_EQ(clock.now(), 120);
    EXPECT_EQ(backend.messages().size(), 1u);
}

TEST(MediaControlExecute, WithoutADisplayTheFailureIsOneLineOnStandardError) {
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    MediaControl mci{MciServices{loop, audio}};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(mci.execute("stop nothing"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find(mciErrorText(mcierr::NoSuchDevice)), std::string::npos);
}

TEST(MciErrorText, EveryCodeHasItsOwnText) {
    const std::uint32_t codes[] = {mcierr::OutOfRange,     mcierr::UnknownCommand,  mcierr::BadSyntax,
                                   mcierr::NoSuchDevice,   mcierr::AliasInUse,      mcierr::FileNotFound,
                                   mcierr::CannotReadFile, mcierr::UnknownFileType, mcierr::BadArgument,
                                   mcierr::ReplyTooLong,   mcierr::NoWindow,        mcierr::Unsupported};
    std::set<std::string> texts;
    for (auto c : codes)
        texts.insert(mciErrorText(c));
    EXPECT_EQ(texts.size(), std::size(codes));
    EXPECT_NE(mciErrorText(9999).find("9999"), std::string::npos);
}

} // namespace
