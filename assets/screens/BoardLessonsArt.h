#pragma once
// The pictures of the friends and help lessons that are their own: the logo's pop-up menu and
// the friends-list window shown over the notice board, the help page that replaces it
// (512x384) and the help page's lit detail. The places (pixels of the lesson picture) of the
// images that show them and the lessons' target marks are the lessons' twips / 15; the
// notice board's icons and logo and the news page's OK button lie under the marks.

#include "gen/Image.h"

namespace screens {

namespace board {
inline constexpr gen::Rect kLogoTarget{433, 294, 65, 65};     // scumbags Image1, on the logo
inline constexpr gen::Rect kPopup{300, 290, 198, 83};         // scumbags Image2
inline constexpr gen::Rect kFriendsTarget{394, 290, 65, 65};  // scumbags Image3, on the menu's friends entry
inline constexpr gen::Rect kFriendsWindow{134, 57, 296, 250}; // scumbags Image4
inline constexpr gen::Rect kNewsTarget{41, 325, 65, 59};      // news2 Image1, on the news icon
inline constexpr gen::Rect kOkTarget{257, 334, 64, 50};       // news2 Image2 inside the picture, on OK
inline constexpr gen::Rect kCompsTarget{91, 325, 65, 59};     // news2 Image3, on the competitions icon
inline constexpr gen::Rect kHelpTarget{406, 0, 64, 54};       // Help1 Image1, on the help icon
inline constexpr gen::Rect kHelpDetail{37, 78, 69, 37};       // Help1 Image2, on the web topic
} // namespace board

// Drawn over the piece of `under` that they cover, at their images' sizes.
gen::RgbImage renderLogoPopup(const gen::RgbImage& board);
gen::RgbImage renderFriendsWindow(const gen::RgbImage& board);
gen::RgbImage renderHelpPage();
gen::RgbImage renderHelpDetail(const gen::RgbImage& helpPage);

} // namespace screens
