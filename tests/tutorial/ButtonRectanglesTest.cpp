// The fifteen buttons of the tutorial menu, pressed on the composed display at their centre,
// just inside their corners and just outside their edges: each point starts the lesson of
// the button that the panel's layout puts there, the quit button closes the tutorial, and a
// point on no button starts nothing. The layout is written here as the panel lays it out.

#include "tutorial/LessonScreenTable.h"
#include "tutorial/TutorialFixture.h"

#include "support/Probes.h"
#include "tutorial/LessonScreens.h"

namespace tutorial_test {
namespace {

using testing_support::covers;
using testing_support::Probe;
using testing_support::probesOf;
using testing_support::TwipsRect;

struct PanelButton {
    const char* name;
    TwipsRect at;
    const char* handler; // the first screen it shows, or "closed" for the quit
    friend void PrintTo(const PanelButton& b, std::ostream* os) { *os << b.name; }
};

// Lesson buttons at Left 0, 1695 x 405 twips; the quit button in the bottom-right corner.
const std::vector<PanelButton> kPanelButtons{
    {"faststartbut", {0, 90, 1695, 405}, "setup3"},
    {"setupbut", {0, 630, 1695, 405}, "setup"},
    {"whoarebut", {0, 1080, 1695, 405}, "whoare1"},
    {"yourdetbut", {0, 1530, 1695, 405}, "yourdet"},
    {"welcomebut", {0, 1980, 1695, 405}, "welcome"},
    {"noticebut", {0, 2435, 1695, 405}, "noticeboard"},
    {"choosebut", {0, 2880, 1695, 405}, "choose"},
    {"lockerbut", {0, 3330, 1695, 405}, "lockerRm3"},
    {"proposalbut", {0, 3785, 1695, 405}, "noticeboard2"},
    {"ownlockerbut", {0, 4230, 1695, 405}, "LockerRm2"},
    {"chatbut", {0, 4680, 1695, 405}, "ChatArea"},
    {"friendsbut", {0, 5130, 1695, 405}, "scumbags"},
    {"newsbut", {0, 5585, 1695, 405}, "news2"},
    {"helpbut", {0, 6030, 1695, 405}, "Help1"},
    {"quitbut", {8955, 6525, 555, 600}, "closed"},
};

// The open panel lies exactly over the main menu, centred on the 1024x768 display; its
// buttons lie on the window itself.
constexpr platform::Point kPanel{(1024 - 642) / 2, (768 - 482) / 2};

class PanelButtonPress : public TutorialTest, public ::testing::WithParamInterface<PanelButton> {};

TEST_P(PanelButtonPress, StartsTheLessonOfTheButtonUnderThePoint) {
    openBoth();
    for (const Probe& p : probesOf(GetParam().at, kPanel)) {
        SCOPED_TRACE(p.where);
        std::string expected = "nothing";
        for (const PanelButton& b : kPanelButtons)
            if (covers(b.at, kPanel, p.at)) expected = b.handler;
        if (!menu().loaded()) {
            openTutorial();
            h.run(200);
        }
        h.clickAt(p.at);
        std::string did = menu().loaded() ? "nothing" : "closed";
        for (const LessonScreenCase& c : kLessonScreens)
            if (c.screen(s()).Visible()) did = c.name;
        EXPECT_EQ(did, expected);
        tutorial::CloseAllLessons(s());
    }
}

INSTANTIATE_TEST_SUITE_P(TutorialMenu, PanelButtonPress, ::testing::ValuesIn(kPanelButtons),
                         [](const ::testing::TestParamInfo<PanelButton>& named) {
                             return std::string(named.param.name);
                         });

} // namespace
} // namespace tutorial_test
