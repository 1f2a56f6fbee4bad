#pragma once
// The page pictures drawn on the common page look: the four information pages, the games page
// and its title frames, the jargon page in its three states and the credits.

#include "gen/Image.h"

namespace screens {

gen::RgbImage renderCostsPage(const gen::RgbImage& backdrop);
gen::RgbImage renderWhatPage(const gen::RgbImage& backdrop);
gen::RgbImage renderWherePage(const gen::RgbImage& backdrop);
gen::RgbImage renderSaverPage(const gen::RgbImage& backdrop);

enum class JargonTab { Terms, Icons };
gen::RgbImage renderJargonPage(const gen::RgbImage& backdrop, JargonTab tab);

// The games page's picture (its stage is where the title animation runs).
gen::RgbImage renderGamesPage(const gen::RgbImage& backdrop);
inline constexpr gen::Rect kGamesStageFrame{165, 186, 306, 72}; // the title frames, at Image2's place

// Frame n (1..91) of the games page's title animation, drawn on the whole games page.
inline constexpr int kGameTitleFrames = 91;
gen::RgbImage renderGamesTitleFrame(const gen::RgbImage& gamesPage, int n);

gen::RgbImage renderCredits();

} // namespace screens
