/*
 * Plays sounds through MixerAudio on SDL's dummy audio driver and checks how position, length and
 * the playing flag change. Real time passes here, so the bounds are wide enough for mixing in
 * blocks and for a thread that wakes late. One sound goes through a whole play, a play from an
 * offset with a stop, and a play beside a track made from samples.
 */
#include "MciFiles.h"

#include "platform/audio/MixerAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace platform;

namespace {

Millis since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
        .count();
}

TEST(MixerAudio, PositionGrowsWithTheMixAndEndsAtTheLengthOnTheRealClock) {
    // Set before create opens the audio; the 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    mci_test::MediaFolder folder;
    mci_test::writeFile(folder.root() / "res/wav/beep.wav", mci_test::waveBytes(300, 22050));
    mci_test::writeFile(folder.root() / "res/wav/text.wav", "hello, no sound here\n");
    auto audio = MixerAudio::create();

    std::string error;
    EXPECT_FALSE(audio->load(folder.root() / "res/wav/text.wav", &error));
    EXPECT_FALSE(error.empty());
    auto id = audio->load(folder.root() / "res/wav/beep.wav", &error);
    ASSERT_TRUE(id) << error;
    EXPECT_NEAR(audio->length(*id), 300, 2);
    EXPECT_EQ(audio->position(*id), 0);

    const auto t0 = std::chrono::steady_clock::now();
    audio->play(*id, 0);
    EXPECT_TRUE(audio->playing(*id));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const Millis mid = audio->position(*id);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 300);
    // The 3000 ms limit turns a sound that does not end into a failure instead of a hang.
    while (audio->playing(*id) && since(t0) < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const Millis took = since(t0);
    EXPECT_FALSE(audio->playing(*id));
    EXPECT_NEAR(audio->position(*id), audio->length(*id), 1);
    EXPECT_GE(took, 200);
    EXPECT_LE(took, 1000);

    // From an offset, and a stop that keeps the position.
    audio->play(*id, 200);
    // One below the 200 asked for allows for rounding between milliseconds and samples.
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
    // 44100 / 5 * 2 interleaved values are 8820 stereo frames, a fifth of a second.
    EXPECT_NEAR(audio->length(track), 200, 2);
    audio->play(track, 0);
    audio->play(*id, 0);
    EXPECT_TRUE(audio->playing(track));
    EXPECT_TRUE(audio->playing(*id));
    audio->release(track);
    audio->release(*id);
}

} // namespace
