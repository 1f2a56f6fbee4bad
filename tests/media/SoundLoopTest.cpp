// The two sound loops, one tick at a time: what a tick sends for a position below, at and
// above its threshold, and for a position reply that holds no number.

#include "media/SoundLoop.h"
#include "media/Media.h"
#include "platform/EventLoop.h"
#include "platform/mci/MediaControl.h"
#include "platform/testing/FakeProcess.h"
#include "platform/testing/SilentAudio.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using media::LoopMode;

// One tick and the exact commands, in order, that it must send. gtest finds PrintTo by
// argument-dependent lookup, so a failure shows the case's name.
struct TickCase {
    const char* name;
    LoopMode mode;
    // Reached at equality: with 43900, a position of 43899 leaves the sound alone, while 43900
    // closes and reopens it.
    long long threshold;
    std::optional<platform::Millis> position; // nothing: the alias is not open
    std::vector<std::string> sent;            // {open} stands for the loop's open command
    friend void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }
};

// Members are built in declaration order: loop and audio take the clock and mci takes both of
// them, so this order must stay.
class SoundLoopTick : public ::testing::TestWithParam<TickCase> {
protected:
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    platform::MediaControl mci{platform::MciServices{loop, audio}};
    platform::testing::FakeProcess process{testing_support::Harness::buildFolder()};
    media::MediaFields fields;
    std::vector<std::string> sent;
};

TEST_P(SoundLoopTick, SendsWhatItsModeAndThePositionCallFor) {
    const TickCase& c = GetParam();
    const media::SoundLoop loopUnderTest{"snd", "\\res\\wav\\start.wav", c.threshold, c.mode};
    // Longer than the largest position in the table, 50000, so the sound is still playing when the
    // tick asks.
    audio.setLength("start.wav", 60000);
    if (c.position) {
        media::sendMci(mci, fields, loopUnderTest.openCommand(process));
        ASSERT_EQ(fields.MciResult, 0u);
        // Position 0 is an alias that was opened but never played.
        if (*c.position > 0) {
            media::sendMci(mci, fields, "play snd from 0");
            clock.sleepFor(*c.position);
        }
    }
    // An earlier reply left in the buffer is never read as this tick's position.
    std::snprintf(fields.MciReply.data(), fields.MciReply.size(), "%s", "99999");
    // Set only now, so that the open and play of the set-up are not recorded.
    mci.observer = [&](std::string_view text, std::string_view, std::uint32_t) { sent.emplace_back(text); };
    loopUnderTest.tick(mci, fields, process);

    std::vector<std::string> expected;
    // The open command depends on the process, which the static table does not have, so the
    // placeholder is filled in here.
    for (const std::string& t : c.sent)
        expected.push_back(t == "{open}" ? loopUnderTest.openCommand(process) : t);
    EXPECT_EQ(sent, expected);
}

const std::string kStatus = "status snd position";

INSTANTIATE_TEST_SUITE_P(
    Modes, SoundLoopTick,
    ::testing::Values(
        TickCase{"PlayAtZeroAtZero", LoopMode::PlayAtZero, 43900, 0, {kStatus, "play snd from 0", kStatus}},
        TickCase{"PlayAtZeroBelow", LoopMode::PlayAtZero, 43900, 43899, {kStatus, kStatus}},
        TickCase{
            "PlayAtZeroAt", LoopMode::PlayAtZero, 43900, 43900, {kStatus, kStatus, "close snd", "{open}"}},
        TickCase{
            "PlayAtZeroAbove", LoopMode::PlayAtZero, 43900, 50000, {kStatus, kStatus, "close snd", "{open}"}},
        TickCase{"PlayAtZeroNotOpen", LoopMode::PlayAtZero, 43900, std::nullopt, {kStatus, kStatus}},
        TickCase{"ReplayAtZero", LoopMode::ReplayAtOnce, 4730, 0, {kStatus}},
        TickCase{"ReplayBelow", LoopMode::ReplayAtOnce, 4730, 4729, {kStatus}},
        TickCase{"ReplayAt",
                 LoopMode::ReplayAtOnce,
                 4730,
                 4730,
                 {kStatus, "close snd", "{open}", "play snd from 0"}},
        TickCase{"ReplayAbove",
                 LoopMode::ReplayAtOnce,
                 4730,
                 9000,
                 {kStatus, "close snd", "{open}", "play snd from 0"}},
        TickCase{"ReplayNotOpen", LoopMode::ReplayAtOnce, 4730, std::nullopt, {kStatus}}),
    [](const ::testing::TestParamInfo<TickCase>& named) { return std::string(named.param.name); });

} // namespace
