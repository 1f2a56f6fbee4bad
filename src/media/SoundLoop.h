#pragma once
// A looping background sound driven by a 100 ms timer of its screen: each tick reads the
// sound's position and, at the threshold, closes and reopens it. In the play-at-zero mode
// a tick also plays the sound whenever its position reads 0 (which is what starts it after
// every reopening); in the replay-at-once mode the reopened sound is played in the same
// tick. A position reply that holds no number (the alias is not open) changes nothing.

#include "media/MediaFields.h"

#include <string>

namespace platform {
class MediaControl;
class Process;
} // namespace platform

namespace media {

enum class LoopMode { PlayAtZero, ReplayAtOnce };

struct SoundLoop {
    std::string alias;       // "backwav"
    std::string fileLiteral; // "\res\wav\start.wav"
    long long thresholdMs;   // 43900
    LoopMode mode;

    // "Open <quoted path> alias <alias>"
    std::string openCommand(const platform::Process& process) const;
    void tick(platform::MediaControl& mci, MediaFields& fields, const platform::Process& process) const;
};

} // namespace media
