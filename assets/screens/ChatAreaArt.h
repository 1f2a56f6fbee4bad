#pragma once
// The chat lesson's own pictures: the chat-rooms page that replaces the notice board (in the
// board's frame, so that nothing round the page moves), the create-room panel and the search
// panel that take turns in one image, and the places (pixels, twips / 15) of the images whose
// target marks lie over their buttons. The lesson starts from the notice board's picture.

#include "gen/Image.h"

namespace screens::chatarea {

inline constexpr gen::Rect kChatTarget{190, 275, 65, 65};   // Image1, on the notice board's chat-area button
inline constexpr gen::Rect kCreateTarget{253, 245, 67, 66}; // Image2, on the chat rooms' Create
inline constexpr gen::Rect kPanel{163, 64, 243, 228};       // Image3, the create-room and search panels
inline constexpr gen::Rect kOkTarget{206, 243, 55, 36};     // Image4, on the create-room panel's OK
inline constexpr gen::Rect kSearchTarget{42, 233, 62, 59};  // Image5, on the chat rooms' Search

gen::RgbImage renderChatRooms();
gen::RgbImage renderCreateRoomPanel();
gen::RgbImage renderSearchPanel();

} // namespace screens::chatarea
