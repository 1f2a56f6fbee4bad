#include "MciFiles.h"

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Report.h"
#include "platform/audio/MixerAudio.h"
#include "platform/mci/WaveDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

using namespace platform;

namespace {

using Steady = std::chrono::steady_clock;

Millis since(Steady::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - t0).count();
}

// A wave of ms milliseconds of a saw tone in any plain PCM layout.
std::string wave(int ms, int rate, int channels, int bits) {
    const int frame = channels * bits / 8;
    const std::uint32_t data = static_cast<std::uint32_t>(rate) * frame * ms / 1000;
    std::string s = "RIFF";
    mci_test::putLe(s, 36 + data, 4);
    s += "WAVEfmt ";
    mci_test::putLe(s, 16, 4);
    mci_test::putLe(s, 1, 2);
    mci_test::putLe(s, channels, 2);
    mci_test::putLe(s, rate, 4);
    mci_test::putLe(s, rate * frame, 4);
    mci_test::putLe(s, frame, 2);
    mci_test::putLe(s, bits, 2);
    s += "data";
    mci_test::putLe(s, data, 4);
    for (std::uint32_t i = 0; i < data; ++i)
        s.push_back(static_cast<char>(i * 7));
    return s;
}

class MixerAudioTest : public ::testing::Test {
protected:
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = MixerAudio::create(&report);
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        auto p = folder.root() / "res/wav" / name;
        mci_test::writeFile(p, bytes);
        return p;
    }

    bool waitUntil(const std::function<bool()>& done, Millis limit = 2000) {
        const auto t0 = Steady::now();
        while (!done() && since(t0) < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    }

    mci_test::MediaFolder folder;
    std::ostringstream lines;
    Report report{lines};
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, PositionGrowsWithTheMixAndEndsAtTheLengthOnTheRealClock) {
    const auto beep = write("beep.wav", mci_test::waveBytes(300, 22050));
    const auto text = write("text.wav", "hello, no sound here\n");

    std::string error;
    EXPECT_FALSE(audio->load(text, &error));
    EXPECT_FALSE(error.empty());
    auto id = audio->load(beep, &error);
    ASSERT_TRUE(id) << error;
    EXPECT_NEAR(audio->length(*id), 300, 2);
    EXPECT_EQ(audio->position(*id), 0);

    const auto t0 = Steady::now();
    audio->play(*id, 0);
    EXPECT_TRUE(audio->playing(*id));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const Millis mid = audio->position(*id);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 300);
    EXPECT_TRUE(waitUntil([&] { return !audio->playing(*id); }, 3000));
    const Millis took = since(t0);
    EXPECT_NEAR(audio->position(*id), audio->length(*id), 1);
    EXPECT_GE(took, 200);
    EXPECT_LE(took, 1000);

    // From an offset, and a stop that keeps the position.
    audio->play(*id, 200);
    EXPECT_GE(audio->position(*id), 199);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    audio->stop(*id);
    const Millis stopped = audio->position(*id);
    EXPECT_GE(stopped, 199);
    EXPECT_LE(stopped, 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(audio->position(*id), stopped);
    EXPECT_FALSE(audio->playing(*id));

    // A sound track from samples, played beside the wave.
    auto track = audio->loadSamples(std::vector<std::int16_t>(44100 / 5 * 2, 0), 44100, 2);
    EXPECT_NEAR(audio->length(track), 200, 2);
    audio->play(track, 0);
    audio->play(*id, 0);
    EXPECT_TRUE(audio->playing(track));
    EXPECT_TRUE(audio->playing(*id));
    audio->release(track);
    audio->release(*id);
}

// The position is what has been heard: never ahead of the time the sound has played, and a
// play ends only once its last buffer has gone out, not when it was mixed.
TEST_F(MixerAudioTest, PositionCountsWhatHasBeenHeardNotWhatWasMixed) {
    auto id = audio->load(write("beep.wav", mci_test::waveBytes(300, 22050)), nullptr);
    ASSERT_TRUE(id);
    const auto t0 = Steady::now();
    audio->play(*id, 0);
    Millis lead = -1000, lag = 0, endedAt = -1;
    while (since(t0) < 1000) {
        const Millis before = since(t0);
        const bool on = audio->playing(*id);
        const Millis p = audio->position(*id);
        const Millis after = since(t0);
        if (!on) {
            endedAt = after;
            break;
        }
        lead = std::max(lead, p - after);
        if (before > 100) lag = std::max(lag, before - p);
        EXPECT_GE(audio->remaining(*id), 300 - p - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LE(lead, 2) << "the position ran ahead of the time played";
    EXPECT_LE(lag, 80) << "the position fell behind by more than two device buffers";
    EXPECT_GE(endedAt, 298);
    EXPECT_EQ(audio->position(*id), 300);
    EXPECT_EQ(audio->remaining(*id), 0);
}

TEST_F(MixerAudioTest, ABlockingPlayLastsUntilTheSoundHasBeenHeard) {
    RealClock clock;
    EventLoop loop(clock);
    auto id = audio->load(write("click.wav", mci_test::waveBytes(120, 22050)), nullptr);
    ASSERT_TRUE(id);
    WaveDevice click(loop, *audio, *id);
    for (int round = 0; round < 3; ++round) {
        const auto t0 = Steady::now();
        EXPECT_EQ(click.play(0, std::nullopt, true), 0u);
        const Millis took = since(t0);
        EXPECT_GE(took, 119) << "round " << round;
        EXPECT_LE(took, 200) << "round " << round;
        EXPECT_EQ(click.position(), 120);
    }
}

// Nothing plays: the device is paused. A play resumes it, and its end pauses it again,
// with every position as it would be without the pause.
TEST_F(MixerAudioTest, TheDeviceIsPausedWhileNoChannelPlays) {
    EXPECT_TRUE(audio->paused());
    auto id = audio->load(write("beep.wav", mci_test::waveBytes(150, 22050)), nullptr);
    ASSERT_TRUE(id);
    EXPECT_TRUE(audio->paused());

    const auto t0 = Steady::now();
    audio->play(*id, 0);
    EXPECT_FALSE(audio->paused());
    ASSERT_TRUE(waitUntil([&] { return !audio->playing(*id); }));
    EXPECT_GE(since(t0), 148);
    EXPECT_TRUE(waitUntil([&] { return audio->paused(); }));
    EXPECT_EQ(audio->position(*id), audio->length(*id));

    // Again from the middle, stopped on the way: paused again, the stop's position kept.
    audio->play(*id, 50);
    EXPECT_FALSE(audio->paused());
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    audio->stop(*id);
    const Millis stopped = audio->position(*id);
    EXPECT_GE(stopped, 50);
    EXPECT_LT(stopped, 150);
    EXPECT_TRUE(waitUntil([&] { return audio->paused(); }));
    EXPECT_EQ(audio->position(*id), stopped);

    // A play stopped before anything of it was mixed.
    audio->play(*id, 0);
    audio->stop(*id);
    EXPECT_TRUE(waitUntil([&] { return audio->paused(); }));

    // A second sound keeps the device running while the first ends.
    auto other = audio->load(write("long.wav", mci_test::waveBytes(400, 22050)), nullptr);
    ASSERT_TRUE(other);
    audio->play(*id, 0);
    audio->play(*other, 0);
    ASSERT_TRUE(waitUntil([&] { return !audio->playing(*id); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(audio->paused());
    EXPECT_TRUE(audio->playing(*other));
    EXPECT_TRUE(waitUntil([&] { return audio->paused(); }));
    EXPECT_EQ(audio->position(*other), audio->length(*other));
}

TEST_F(MixerAudioTest, AFileCutShortPlaysWhatItHoldsAndIsReportedOnce) {
    // The header claims 2 s more than the 250 ms the file holds.
    const auto cut = write("cut.wav", mci_test::waveBytes(250, 22050, 22050 * 2 * 2));
    for (int open = 0; open < 3; ++open) {
        std::string error;
        auto id = audio->load(cut, &error);
        ASSERT_TRUE(id) << error;
        EXPECT_NEAR(audio->length(*id), 250, 2);
        audio->release(*id);
    }
    const std::string out = lines.str();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find(cut.string()), std::string::npos) << out;
    EXPECT_NE(out.find("cut short"), std::string::npos) << out;

    // A whole file says nothing.
    auto whole = audio->load(write("whole.wav", mci_test::waveBytes(250, 22050)), nullptr);
    ASSERT_TRUE(whole);
    EXPECT_EQ(lines.str(), out);
}

// Formats other than the output's are converted once, to the same length.
TEST_F(MixerAudioTest, EveryPlainFormatKeepsItsLength) {
    struct Case {
        int rate, channels, bits;
    };
    for (const Case c : {Case{22050, 1, 16}, Case{22050, 2, 16}, Case{8000, 1, 16}, Case{44100, 2, 16},
                         Case{11025, 1, 8}, Case{48000, 2, 32}}) {
        const auto file = write("f" + std::to_string(c.rate) + "_" + std::to_string(c.channels) + "_" +
                                    std::to_string(c.bits) + ".wav",
                                wave(400, c.rate, c.channels, c.bits));
        std::string error;
        auto id = audio->load(file, &error);
        ASSERT_TRUE(id) << file << ": " << error;
        EXPECT_NEAR(audio->length(*id), 400, 2) << file;
    }
}

TEST_F(MixerAudioTest, AReopenSeesAFileThatChanged) {
    const auto file = write("change.wav", mci_test::waveBytes(300, 22050));
    auto first = audio->load(file, nullptr);
    ASSERT_TRUE(first);
    EXPECT_NEAR(audio->length(*first), 300, 2);
    auto again = audio->load(file, nullptr);
    ASSERT_TRUE(again);
    EXPECT_NEAR(audio->length(*again), 300, 2);
    audio->release(*first);

    write("change.wav", mci_test::waveBytes(500, 22050));
    auto changed = audio->load(file, nullptr);
    ASSERT_TRUE(changed);
    EXPECT_NEAR(audio->length(*changed), 500, 2);
    // The sound opened before the change keeps its own samples.
    EXPECT_NEAR(audio->length(*again), 300, 2);
    audio->play(*again, 0);
    EXPECT_TRUE(audio->playing(*again));
}

} // namespace
