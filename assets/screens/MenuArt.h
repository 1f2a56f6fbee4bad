#pragma once
// The main menu's picture and its parts: where each hot spot lies (pixels relative to the
// picture), and a renderer that draws the whole 640x480 scene in a given state, so that the
// splash, the roll-over frames and the pages' darkened copy all come from one drawing.

#include "gen/Image.h"

namespace screens {

namespace menu {
inline constexpr gen::Rect kCosts{421, 7, 119, 105};   // Image1
inline constexpr gen::Rect kWhere{473, 158, 112, 105}; // Image2
inline constexpr gen::Rect kSaver{418, 322, 109, 116}; // Image3
inline constexpr gen::Rect kWhat{114, 326, 106, 110};  // Image4
inline constexpr gen::Rect kGames{54, 159, 116, 103};  // Image5
inline constexpr gen::Rect kJargon{115, 6, 116, 107};  // Image6
inline constexpr gen::Rect kQuit{307, 429, 39, 40};    // Image7
inline constexpr gen::Rect kBand{233, 140, 177, 37};   // Image8
inline constexpr gen::Rect kTitle{233, 61, 154, 48};   // Image9
inline constexpr gen::Rect kBody{265, 162, 125, 220};  // Image10
} // namespace menu

enum class Emblem { None, Costs, Where, Saver, What, Games, Jargon };

struct MenuState {
    bool medallions = true; // false: the robot alone (the splash)
    bool stars = true;
    Emblem active = Emblem::None; // the medallion that plays its roll-over
    double phase = 0.0;           // 0..1 through that roll-over
    bool titleLit = false;
    double bandPhase = -1.0; // < 0: lamps at rest
    bool quitLit = false;
};

gen::RgbImage renderMainMenu(const MenuState& state);

} // namespace screens
