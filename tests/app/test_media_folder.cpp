// Every screen that exists, run against the generated media folder, finds every file it
// names: no line about a missing or unreadable picture or sound.

#include "support/Harness.h"

#include <gtest/gtest.h>

using testing_support::Harness;

namespace {

void clickOn(Harness& h, const platform::Control& c, platform::Millis after) {
    h.clickOn(c);
    h.run(after);
}

} // namespace

TEST(MediaFolder, EveryScreenFindsEveryFileItNames) {
    ::testing::internal::CaptureStderr();
    {
        Harness h;
        h.startUp();
        auto& s = *h.screens;
        auto& menu = s.mainmenu.ui();
        // Every roll-over, including the lit quit button.
        for (int n = 1; n <= 10; ++n) {
            h.moveTo(menu.image(n));
            h.run(120);
        }
        h.move(h.pixelRect(s.mainmenu).x + 3, h.pixelRect(s.mainmenu).y + 470);
        h.run(60);

        // Each page, and back; the jargon page's tabs on the way.
        for (int n : {1, 2, 3, 4, 5, 6}) {
            clickOn(h, menu.image(n), 600);
            if (n == 6) {
                for (auto* c : s.jargon.ui().picture1.children())
                    clickOn(h, *c, 200);
                if (s.jargon.loaded()) s.jargon.Unload();
            }
            for (ui::Form* page :
                 std::initializer_list<ui::Form*>{&s.costs1, &s.wheregetorvanta, &s.installscrnsaver,
                                                  &s.whatsorvanta1, &s.gameslist, &s.jargon})
                if (page->loaded()) page->Unload();
            h.run(200);
        }

        // The tutorial: every button's roll-over, the set-up lesson, the fast start, the quit.
        clickOn(h, menu.image(8), 400);
        auto& tm = s.TutorialMenu.ui();
        for (int n = 1; n <= 14; ++n) {
            h.moveTo(tm.button(n));
            h.run(30);
        }
        h.moveTo(tm.quitbut);
        h.run(30);
        clickOn(h, tm.button(2), 100);
        h.run(40'000);
        clickOn(h, tm.button(1), 100);
        h.run(40'000);
        for (int n : {7, 8, 9}) { // choosing a proposal, the locker room, the proposal
            clickOn(h, tm.button(n), 100);
            h.run(50'000);
        }
        // The friends, news and help lessons.
        for (int n : {12, 13, 14})
            clickOn(h, tm.button(n), 30'000);
        clickOn(h, tm.quitbut, 500);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("not found"), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot"), std::string::npos) << err;
    EXPECT_EQ(err.find("no picture"), std::string::npos) << err;
}
