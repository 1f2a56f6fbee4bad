#pragma once
// The 512x384 picture of the client's notice board that every lesson on the board starts from (a
// violet panel with the list of game proposals, its first two rows painted, and a search panel
// beside it, in front of the client's main screen), and the cells (pixels of the picture) that
// the lessons' labels cover.

#include "gen/Image.h"

namespace screens {

namespace noticeboard {
// The list's first two rows: game, proposer, time, slots and skill of each.
inline constexpr gen::Rect kGame1{178, 135, 80, 13}, kGame2{178, 146, 77, 11};
inline constexpr gen::Rect kProposer1{274, 135, 90, 13}, kProposer2{274, 146, 79, 15};
inline constexpr gen::Rect kTimes{366, 135, 30, 24}; // both rows
inline constexpr gen::Rect kSlots1{430, 135, 27, 12}, kSlots2{432, 147, 25, 11};
inline constexpr gen::Rect kSkill1{461, 135, 28, 11}, kSkill2{461, 147, 28, 14};
} // namespace noticeboard

gen::RgbImage renderNoticeboard();

} // namespace screens
