// The close-all step as the display shows it: closing the proposal lesson's notice board
// shows the new-proposal form from its unload and a later step closes that form again, so
// the form must never reach the display; what the step changed is presented at once.

#include "tutorial/TutorialFixture.h"

#include "tutorial/LessonScreens.h"

#include <algorithm>

namespace tutorial_test {
namespace {

struct Presented {
    platform::Millis at;
    std::vector<std::string> windows;
    bool shows(const std::string& name) const {
        return std::find(windows.begin(), windows.end(), name) != windows.end();
    }
};

TEST_F(TutorialTest, ClosingTheNoticeBoardNeverPresentsTheProposalForm) {
    struct Case {
        const char* press;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a lesson button", [this] { clickButton(8); }},
        {"the quit button", [this] { h.clickOn(menu().ui().quitbut); }},
        {"the panel's background", [this] { h.clickAt(background()); }},
    };
    openMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        if (!menu().Visible()) {
            openTutorial();
            h.run(200);
        }
        const platform::Millis start = clickButton(9);
        h.loop.runUntil(start + 10 * kTick);
        ASSERT_TRUE(s().noticeboard2.Visible());

        std::vector<Presented> presented;
        h.backend.onPresent = [&](const platform::Bitmap&, const std::vector<platform::Rect>&) {
            Presented p{h.now(), {}};
            for (platform::Window* w : h.display.stack())
                p.windows.push_back(w->name());
            presented.push_back(p);
        };
        const platform::Millis pressed = h.now();
        c.run();
        h.run(500);
        h.backend.onPresent = nullptr;

        ASSERT_FALSE(presented.empty());
        EXPECT_EQ(presented.front().at, pressed) << "the closed lesson leaves the display at the press";
        EXPECT_FALSE(presented.front().shows("noticeboard2"));
        for (const Presented& p : presented)
            EXPECT_FALSE(p.shows("newprop"))
                << "a frame at " << p.at - pressed << " ms shows the proposal form";
        EXPECT_FALSE(s().newprop.loaded());
    }
}

} // namespace
} // namespace tutorial_test
