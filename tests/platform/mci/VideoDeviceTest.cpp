/*
 * Opens real clips through a MediaControl and checks what reaches the window's pixels, the audio
 * log and the virtual clock. The control decodes with FfmpegVideo and draws into a window on a
 * headless display, and the tests read the pixels back from the display's frame. The clips are
 * made once and shared by the suite, while each test gets a fresh control, clock and display. The
 * last test asks the decoder directly.
 */
#include "MciFiles.h"

#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Window.h"
#include "platform/mci/MediaControl.h"
#include "platform/testing/HeadlessBackend.h"
#include "platform/testing/SilentAudio.h"
#include "platform/video/FfmpegVideo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using mci_test::MediaFolder;
using mci_test::NoText;

namespace {

// One window on a headless display; the clips are made once with ffmpeg.
class VideoTest : public ::testing::Test {
protected:
    // The second clip is not tried when the first fails; haveClips_ then makes SetUp skip each
    // test instead of failing it.
    static void SetUpTestSuite() {
        clips_ = std::make_unique<MediaFolder>();
        haveClips_ = mci_test::makeClip(clips_->root() / "res/video/finalw.avi") &&
                     mci_test::makeClip(clips_->root() / "res/video/mute.avi", false);
    }
    static void TearDownTestSuite() { clips_.reset(); }

    void SetUp() override {
        if (!haveClips_) GTEST_SKIP() << "ffmpeg cannot make the test clips";
        window.setBackColour(0x000000);
        // Bounds are given in units of 15 to a pixel, so the window's corner is at pixel 100, 50.
        // pixelIn adds the same two numbers and must change with them.
        window.setBounds(100 * 15, 50 * 15, 333 * 15, 266 * 15);
        display.show(window);
    }

    std::uint32_t send(const std::string& command) { return mci.sendString(command, reply, 127); }
    std::string open(const std::string& literal, const std::string& alias) {
        return "Open " + clips_->quoted(literal) + " alias " + alias;
    }
    std::uint32_t pixelIn(int x, int y) { return display.frame().pixel(100 + x, 50 + y); }
    // The clip's area at a destination.
    std::vector<std::uint32_t> drawn(int left = 0, int top = 0) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                out.push_back(pixelIn(left + x, top + y));
        return out;
    }

    static inline std::unique_ptr<MediaFolder> clips_;
    static inline bool haveClips_ = false;

    // Order matters: the display takes the back end, text and loop, the window takes the display,
    // and the control takes the loop, audio, video and display. The control comes after them and
    // so is destroyed before what it uses.
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    FfmpegVideo video;
    platform::testing::HeadlessBackend backend{{640, 480}};
    NoText text;
    Display display{backend, text, loop};
    Window window{display, "Orvanta"};
    MediaControl mci{MciServices{loop, audio, &video, &display}};
    char reply[128] = {};
};

TEST_F(VideoTest, TheClipIsAttachedPlacedAndPlayedIntoTheWindow) {
    ASSERT_EQ(send(open("\\RES\\video\\FINALW.AVI", "VidClip")), mcierr::Ok);
    EXPECT_EQ(send("Window VidClip handle " + std::to_string(window.handle())), mcierr::Ok);
    // Before a put the destination is the clip's own size at the window's corner.
    EXPECT_EQ(send("Where VidClip destination"), mcierr::Ok);
    EXPECT_STREQ(reply, "0 0 160 120");
    EXPECT_EQ(send("Put VidClip destination at  86  73 160 120"), mcierr::Ok);
    EXPECT_EQ(send("Where VidClip destination"), mcierr::Ok);
    EXPECT_STREQ(reply, "86 73 160 120");
    EXPECT_EQ(send("status vidclip length"), mcierr::Ok);
    EXPECT_EQ(std::string(reply), "1000");
    // Nothing is drawn before the play.
    EXPECT_EQ(pixelIn(86 + 80, 73 + 60), 0xFF000000u);

    const int presentsBefore = backend.presents();
    EXPECT_EQ(send("Play VidClip From 0 wait"), mcierr::Ok);
    EXPECT_GE(clock.now(), 990);
    EXPECT_LE(clock.now(), 1010);
    // A new frame every 100 ms, each presented at once during the blocking play.
    EXPECT_GE(backend.presents() - presentsBefore, 9);
    EXPECT_LE(backend.presents() - presentsBefore, 12);
    // The sound track went to the audio output.
    ASSERT_FALSE(audio.log.empty());
    EXPECT_EQ(audio.log.front().what, "play");
    // The track is handed over as samples and not as a path, so its file name is empty.
    EXPECT_EQ(audio.log.front().file, "");

    // The last frame stands at the destination, the window around it stays black.
    std::string error;
    // A second, separate decoder supplies the picture to compare with; 999 falls in the last
    // frame, which starts at 900.
    auto clip = video.open(clips_->root() / "res/video/finalw.avi", &error);
    ASSERT_TRUE(clip) << error;
    Picture last = clip->frameAt(999);
    ASSERT_TRUE(last);
    EXPECT_EQ(drawn(86, 73), std::vector<std::uint32_t>(last->data(), last->data() + 160 * 120));
    // One pixel just left of the destination and one just past its right edge at 86 + 160 = 246.
    EXPECT_EQ(pixelIn(86 - 2, 73 + 5), 0xFF000000u);
    EXPECT_EQ(pixelIn(86 + 162, 73 + 5), 0xFF000000u);

    EXPECT_EQ(send("Close VidClip"), mcierr::Ok);
    EXPECT_EQ(drawn(86, 73), std::vector<std::uint32_t>(160 * 120, 0xFF000000u));
    EXPECT_EQ(send("Close VidClip"), mcierr::NoSuchDevice);
}

TEST_F(VideoTest, PlayingAPartFromTheStartShowsAnEarlyFrameAgain) {
    ASSERT_EQ(send(open("\\res\\video\\finalw.avi", "v")), mcierr::Ok);
    ASSERT_EQ(send("window v handle " + std::to_string(window.handle())), mcierr::Ok);
    ASSERT_EQ(send("play v from 0 wait"), mcierr::Ok);
    const std::vector<std::uint32_t> last = drawn();
    // The clock already stands near 1000, so 150 ms more end near 1150. The frame left standing is
    // the one that starts at 100, not the last.
    ASSERT_EQ(send("play v from 0 to 150 wait"), mcierr::Ok);
    EXPECT_GE(clock.now(), 1140);
    EXPECT_LE(clock.now(), 1160);
    EXPECT_NE(drawn(), last);
    EXPECT_EQ(send("status v position"), mcierr::Ok);
    EXPECT_STREQ(reply, "150");
    EXPECT_EQ(send("status v mode"), mcierr::Ok);
    EXPECT_STREQ(reply, "stopped");
}

TEST_F(VideoTest, WithoutSoundOrWindowTheTimingStaysRight) {
    ASSERT_EQ(send(open("\\res\\video\\mute.avi", "m")), mcierr::Ok);
    const int presentsBefore = backend.presents();
    EXPECT_EQ(send("play m from 0 wait"), mcierr::Ok);
    EXPECT_GE(clock.now(), 990);
    EXPECT_LE(clock.now(), 1010);
    EXPECT_TRUE(audio.log.empty());
    // No window was attached, so nothing may be presented, yet the play lasts its full second.
    EXPECT_EQ(backend.presents(), presentsBefore);
    // 77 belongs to no window here; the refusal leaves the clip open for the status below.
    EXPECT_EQ(send("window m handle 77"), mcierr::NoWindow);
    EXPECT_EQ(send("status m position"), mcierr::Ok);
    EXPECT_STREQ(reply, "1000");
}

TEST_F(VideoTest, BrokenOrForeignClipsFailCleanly) {
    const auto dir = clips_->root() / "res/video";
    const std::string good = mci_test::readFile(dir / "finalw.avi");
    // Written beside the shared clips under other names, so tests that run later still find
    // theirs.
    mci_test::writeFile(dir / "cut.avi", good.substr(0, 300));
    mci_test::writeFile(dir / "wave.avi", mci_test::waveBytes(300));
    mci_test::writeFile(dir / "text.avi", "not a video at all\n");
    mci_test::writeFile(dir / "empty.avi", "");
    ::testing::internal::CaptureStderr();
    for (const char* name : {"cut.avi", "wave.avi", "text.avi", "empty.avi"}) {
        EXPECT_EQ(send(open(std::string("\\res\\video\\") + name, "bad")), mcierr::CannotReadFile) << name;
        EXPECT_EQ(send("Play bad From 0 wait"), mcierr::NoSuchDevice);
        EXPECT_EQ(send("Where bad destination"), mcierr::NoSuchDevice);
        EXPECT_STREQ(reply, "");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;
    EXPECT_EQ(clock.now(), 0);
}

TEST_F(VideoTest, TheDecoderGivesSizeLengthTrackAndFramesInOrder) {
    std::string error;
    auto clip = video.open(clips_->root() / "res/video/finalw.avi", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->width(), 160);
    EXPECT_EQ(clip->height(), 120);
    EXPECT_NEAR(clip->duration(), 1000, 10);
    auto track = clip->takeSoundTrack();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->rate, 44100);
    EXPECT_EQ(track->channels, 2);
    // One second of 44100 frames with 2 channels is 88200 values. makeClip's tone is made at
    // 22050, so the decoder converts to its own rate.
    EXPECT_NEAR(static_cast<double>(track->samples.size()), 88200.0, 2000.0);
    EXPECT_FALSE(clip->takeSoundTrack());

    Picture first = clip->frameAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 160);
    EXPECT_EQ(first->pixel(0, 0) >> 24, 0xFFu);
    // At 10 frames a second, 0 and 50 fall in the same frame, and the same picture is expected
    // back.
    EXPECT_EQ(clip->frameAt(50), first);
    Picture later = clip->frameAt(550);
    ASSERT_TRUE(later);
    EXPECT_NE(later, first);
    EXPECT_EQ(clip->frameAt(5000), clip->frameAt(999));
    Picture again = clip->frameAt(0);
    ASSERT_TRUE(again);
    // Going back may decode the frame anew, so the pixels are compared and not the picture
    // handles.
    EXPECT_EQ(std::vector<std::uint32_t>(again->data(), again->data() + 160 * 120),
              std::vector<std::uint32_t>(first->data(), first->data() + 160 * 120));

    EXPECT_FALSE(video.open(clips_->root() / "res/video/none.avi", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
