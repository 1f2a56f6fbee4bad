#pragma once
// What every group of generation jobs gets: the output folders, the narration texts and the
// shared pictures that several jobs build on (made once, on first use).

#include "gen/Image.h"
#include "gen/Lazy.h"
#include "gen/Narration.h"
#include "gen/Output.h"

namespace screens {

// A picture both as drawn and as quantised, for frames that are shown over it.
struct BasePicture {
    gen::RgbImage rgb;
    gen::IndexedImage indexed;
};

struct Studio {
    gen::Output& out;
    const gen::Narration& narration;
    gen::Lazy<BasePicture> mainMenu;       // the main menu at rest
    gen::Lazy<gen::RgbImage> pageBackdrop; // darkened main menu under the violet sphere
    gen::Lazy<BasePicture> gamesPage;

    Studio(gen::Output& o, const gen::Narration& n);
};

} // namespace screens
