#pragma once
// The page pictures drawn on the common page look: the four information pages, the jargon
// page in its three states, the games page's title frames and the credits.

#include "gen/Image.h"

namespace screens {

gen::RgbImage renderCostsPage(const gen::RgbImage& backdrop);
gen::RgbImage renderWhatPage(const gen::RgbImage& backdrop);
gen::RgbImage renderWherePage(const gen::RgbImage& backdrop);
gen::RgbImage renderSaverPage(const gen::RgbImage& backdrop);

enum class JargonTab { Terms, Icons };
gen::RgbImage renderJargonPage(const gen::RgbImage& backdrop, JargonTab tab);

// Frame n (1..91) of the games page's title animation, drawn on the whole games page.
inline constexpr int kGameTitleFrames = 91;
gen::RgbImage renderGamesTitleFrame(const gen::RgbImage& gamesPage, int n);

gen::RgbImage renderCredits();

} // namespace screens
