#pragma once
// The own-locker-room lesson's pictures: the locker room of the member's own proposed game
// (512x384, inside Picture1's border), the challenge panel and the lit start button that the
// lesson lays over it, and the places (pixels of the picture, twips / 15) of the images and
// labels that lie over its fields. Composites for the target marks show what is in view
// under each target image when it blinks.

#include "gen/Image.h"

namespace screens::lockerrm2 {

inline constexpr gen::Rect kPanel{157, 101, 253, 176};      // Image2, the challenge panel
inline constexpr gen::Rect kStartButton{288, 294, 98, 27};  // Image1, over the dimmed start button
inline constexpr gen::Rect kAcceptTarget{199, 227, 65, 65}; // Image3, on the panel's Accept
inline constexpr gen::Rect kStartTarget{307, 275, 65, 65};  // Image4, on Start
inline constexpr gen::Rect kMessageBox{158, 272, 241, 15};  // Label5

gen::RgbImage renderLockerRoom();
gen::RgbImage renderChallengePanel();
gen::RgbImage renderStartButton(const gen::RgbImage& room); // on the room's own pixels

// The room as it stands while the accept target blinks (the greeting in the message box, the
// panel open) and while the start target blinks (the start button lit).
gen::RgbImage renderWhileAccepting(const gen::RgbImage& room);
gen::RgbImage renderWhileStarting(const gen::RgbImage& room);

} // namespace screens::lockerrm2
