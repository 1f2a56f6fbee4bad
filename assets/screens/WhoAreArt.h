#pragma once
// The who-are-you lesson's two 512x384 pictures: the client's start screen, which asks who the
// user is (a nickname box, a list of nicknames, DELETE USER, NEW USER and CONNECT), and its
// dial-in window (a progress box, a please-wait line and CANCEL). Places are pixels of the
// picture, the lesson's twips / 15.

#include "gen/Image.h"

namespace screens {

namespace whoare {
inline constexpr gen::Rect kNickname{206, 151, 117, 14}; // Label1 of the start screen
inline constexpr gen::Rect kNewUser{274, 221, 65, 65};   // Image1, centred on NEW USER
inline constexpr gen::Rect kProgress{160, 188, 195, 14}; // Label1 of the dial-in window
} // namespace whoare

enum class WhoArePage { Start, DialIn };

gen::RgbImage renderWhoAre(WhoArePage page);

} // namespace screens
