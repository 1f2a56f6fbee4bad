#pragma once
// The client's locker room, where the players of a proposed game meet: the 512x384 picture
// of the locker-room lesson (someone else's proposal, the simulated member's row still
// empty) and of the end of the proposal lesson (the member's own proposal, alone in it),
// and the place (pixels) of the image that carries the challenge button's target mark.

#include "gen/Image.h"

namespace screens {

namespace locker {
inline constexpr gen::Rect kChallengeTarget{307, 276, 64, 64}; // Image1 of lockerRm3, on Challenge
} // namespace locker

enum class LockerRoom {
    Proposed, // DNA's game of Duke Nukem 3D: DNA and Splarg in, the third row empty
    Own,      // QUARTZLING's new proposal, nobody else in yet
};

gen::RgbImage renderLockerRoom(LockerRoom room);

} // namespace screens
