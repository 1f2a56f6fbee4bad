#pragma once
// A walk through the whole guide on the virtual clock, as a user would take it: the
// start-up, every roll-over of the main menu, each information page (the jargon page's
// tabs, the screensaver installer) and back, the tutorial menu's roll-overs, every lesson
// chain to its end, and back to the main menu. The credits, which end the process, are
// left to the caller (quitFromMainMenu), since a test can only reach them in a death test.

#include "support/Harness.h"

namespace testing_support {

struct TourResult {
    bool mainMenuAtEnd = false;     // the main menu is shown and on top when the walk is over
    std::vector<std::string> stuck; // the steps that did not come back in time
};

TourResult tourEverything(Harness& h);
// Clicks the main menu's quit button: the credits play their applause and end the process.
void quitFromMainMenu(Harness& h);

} // namespace testing_support
