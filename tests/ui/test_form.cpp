// The screen base: one object per screen for the whole run, controls recreated at each
// load, loaded when touched, and safe when closed from inside its own handler.

#include "support/Harness.h"
#include "ui/CentreForm.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The base class is built first, so window already exists when the members below are placed in it.
struct ProbeControls : ui::ControlSet {
    explicit ProbeControls(platform::Platform& sys) : ControlSet(sys, "probe", platform::colours::Black) {
        window.setBounds(0, 0, 4500, 3000);
    }
    // The reload test looks for this caption to tell fresh controls from changed ones.
    platform::Label Label1{window, 0, 0, 1500, 300, "design caption"};
    platform::Image Image1{window, 1500, 0, 1500, 1500};
};

// A screen that records its handlers; what it does in its handlers is set by each test.
class Probe final : public ui::Screen<ProbeControls> {
public:
    // The log is held by reference, so two probes can write to the same one and the order of their
    // nested handlers can be read from it.
    Probe(app::Screens& s, platform::Platform& sys, std::vector<std::string>& log)
        : Screen(s, sys, "probe"), log_(log) {}
    // Belongs to the screen and not to its controls, so it survives an Unload.
    int counter = 0;
    // Both may stay empty, and calling an empty std::function throws, so each is tested before its
    // call.
    std::function<void()> onLoad, onClick;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        auto c = std::make_unique<ProbeControls>(sys());
        // Each load makes a new Image1, so the handler has to be attached here; attached once from
        // outside, it would be lost at the first reload. It captures the screen, which outlives
        // the controls.
        c->Image1.onClick = [this] {
            log_.push_back("click");
            if (onClick) onClick();
        };
        return c;
    }
    void Form_Load() override {
        // The two entries bracket onLoad, so whatever happens inside a load shows up between them.
        log_.push_back("load");
        ++counter;
        if (onLoad) onLoad();
        log_.push_back("load end");
    }
    void Form_Unload() override { log_.push_back("unload"); }
    std::vector<std::string>& log_;
};

struct FormTest : ::testing::Test {
    // Must stay the first member: the references and both probes below are built from it, and
    // members are destroyed in reverse order, so it also goes last.
    testing_support::Harness h;
    platform::VirtualClock& clock = h.clock;
    platform::EventLoop& loop = h.loop;
    platform::Display& display = h.display;
    std::vector<std::string> log;
    Probe probeScreen{*h.screens, h.sys, log};
    Probe otherScreen{*h.screens, h.sys, log};
    Probe* probe = &probeScreen;
    Probe* other = &otherScreen;
};

} // namespace

TEST_F(FormTest, TouchingAClosedScreenLoadsItAndClosingAClosedScreenRunsNothing) {
    probe->Unload();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(probe->loaded());

    // The load handler runs to its end before ui() returns, and loading alone does not show the
    // screen.
    probe->ui().Label1.setCaption("changed"); // a touch
    EXPECT_EQ(log, (std::vector<std::string>{"load", "load end"}));
    EXPECT_FALSE(probe->Visible());

    probe->Unload();
    // The second call finds the screen closed and must not run the unload handler again, hence the
    // count of one.
    probe->Unload();
    EXPECT_EQ(log.back(), "unload");
    EXPECT_EQ(std::count(log.begin(), log.end(), "unload"), 1);
}

TEST_F(FormTest, AReloadedScreenHasItsDesignControlsButKeepsItsVariables) {
    probe->Show();
    probe->ui().Label1.setCaption("changed");
    probe->Unload();
    probe->Show();
    EXPECT_EQ(probe->ui().Label1.caption(), "design caption");
    // Form_Load ran once for each Show and the count was not reset in between, while the caption
    // came back from the design.
    EXPECT_EQ(probe->counter, 2);
}

TEST_F(FormTest, AShowNestedInAHandlerReturnsAfterTheWholeLoad) {
    probe->onLoad = [&] {
        other->Show();
        log.push_back("after nested show");
    };
    // The end time is fixed when this handler starts, and the inner function returns the time
    // still left. With the clock at 0 it blocks until 300, so the nested Show has to wait that
    // long before it returns.
    other->onLoad = [&] { loop.block([&, end = clock.now() + 300] { return end - clock.now(); }); };
    probe->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "load", "load end", "after nested show", "load end"}));
    EXPECT_EQ(clock.now(), 300);
    // The outer screen is shown after its load is done, so it ends up above the one shown during
    // that load.
    EXPECT_EQ(display.topmost(), &probe->ui().window);
}

TEST_F(FormTest, AScreenClosedInsideItsOwnClickStaysSafe) {
    probe->Show();
    probe->onClick = [&] {
        // The handler now running belongs to an Image1 that this call closes, so the control must
        // stay alive until the handler has returned. The log entry after it shows that the handler
        // went on.
        probe->Unload();
        log.push_back("handler goes on");
    };
    // The position is read first, then the screen is closed and loaded again, so the click lands
    // on a recreated control. onClick is kept by the screen and still applies.
    platform::Rect r = probe->ui().Image1.pixelRect();
    probe->Unload();
    probe->Show();
    log.clear();
    h.click(r.x + 5, r.y + 5);
    // Lets the loop run on after the click, so that work left for later is done before the checks.
    loop.runFor(10);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "unload", "handler goes on"}));
    EXPECT_FALSE(probe->loaded());
}

namespace {

// A screen with a picture box of the given design, centred by its load.
struct CentredControls : ui::ControlSet {
    CentredControls(platform::Platform& sys, bool border)
        : ControlSet(sys, "centred", platform::colours::Black), Picture1{window, 0,      0,   1500,
                                                                         1500,   border, true} {
        window.setBounds(100, 200, 3000, 3000);
        // The box starts away from the corner so that finding it at 0, 0 afterwards proves that
        // the load moved it.
        Picture1.move(450, 300);
        Picture1.setPicture(std::make_shared<platform::Bitmap>(640, 480));
    }
    platform::PictureBox Picture1;
};

class Centred final : public ui::Screen<CentredControls> {
public:
    Centred(app::Screens& s, platform::Platform& sys, bool border)
        : Screen(s, sys, "centred"), border_(border) {}

private:
    // Runs at load time, after the constructor has set border_.
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<CentredControls>(sys(), border_);
    }
    void Form_Load() override { ui::CentreForm(*this, ui().Picture1); }
    bool border_;
};

} // namespace

// The screen takes its picture box's size, the box moves to 0, 0, and the screen is centred
// on the nearest pixel; on a display smaller than the screen it stands out over the edges.
TEST(CentreForm, CentresTheScreenOnItsPictureBoxOnAnyDisplay) {
    struct Case {
        platform::Point display;
        // The border adds one pixel on each side, so 640 by 480 becomes 642 by 482.
        bool border;
        platform::Rect expected; // display pixels
    };
    // Each position is half of what is left over: (1024 - 640) / 2 is 192 and (768 - 480) / 2 is
    // 144. With 600 by 400 it turns negative, (600 - 642) / 2 being -21, and must not be cut off
    // at 0.
    const std::vector<Case> cases{
        {{1024, 768}, false, {192, 144, 640, 480}}, {{1024, 768}, true, {191, 143, 642, 482}},
        {{640, 480}, false, {0, 0, 640, 480}},      {{600, 400}, false, {-20, -40, 640, 480}},
        {{600, 400}, true, {-21, -41, 642, 482}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display.x) + "x" + std::to_string(c.display.y) +
                     (c.border ? " border" : ""));
        // The display size is given when the harness is built, so each case needs its own.
        testing_support::Harness h(testing_support::HarnessOptions{c.display, {}});
        Centred screen(*h.screens, h.sys, c.border);
        screen.Show();
        // Sizes are in twips, fifteen to the pixel: a width of 642 pixels reads as 9630.
        EXPECT_EQ(screen.Width(), c.expected.w * 15.0);
        EXPECT_EQ(screen.Height(), c.expected.h * 15.0);
        EXPECT_EQ(screen.ui().Picture1.left(), 0);
        EXPECT_EQ(screen.ui().Picture1.top(), 0);
        EXPECT_EQ(h.pixelRect(screen), c.expected);
        // The box covers exactly the same pixels as its screen, so no margin is left around it.
        EXPECT_EQ(screen.ui().Picture1.pixelRect(), c.expected);
    }
}
