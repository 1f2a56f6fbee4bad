// The screen base: one object per screen for the whole run, controls recreated at each
// load, loaded when touched, and safe when closed from inside its own handler.

#include "support/Harness.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ProbeControls : ui::ControlSet {
    explicit ProbeControls(platform::Platform& sys) : ControlSet(sys, "probe", platform::colours::Black) {
        window.setBounds(0, 0, 4500, 3000);
    }
    platform::Label Label1{window, 0, 0, 1500, 300, "design caption"};
    platform::Image Image1{window, 1500, 0, 1500, 1500};
};

// A screen that records its handlers; what it does in its handlers is set by each test.
class Probe final : public ui::Screen<ProbeControls> {
public:
    Probe(app::Screens& s, platform::Platform& sys, std::vector<std::string>& log)
        : Screen(s, sys, "probe"), log_(log) {}
    int counter = 0;
    std::function<void()> onLoad, onClick;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        auto c = std::make_unique<ProbeControls>(sys());
        c->Image1.onClick = [this] {
            log_.push_back("click");
            if (onClick) onClick();
        };
        return c;
    }
    void Form_Load() override {
        log_.push_back("load");
        ++counter;
        if (onLoad) onLoad();
        log_.push_back("load end");
    }
    void Form_Unload() override { log_.push_back("unload"); }
    std::vector<std::string>& log_;
};

struct FormTest : ::testing::Test {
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

    probe->ui().Label1.setCaption("changed"); // a touch
    EXPECT_EQ(log, (std::vector<std::string>{"load", "load end"}));
    EXPECT_FALSE(probe->Visible());

    probe->Unload();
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
    EXPECT_EQ(probe->counter, 2);
}

TEST_F(FormTest, AShowNestedInAHandlerReturnsAfterTheWholeLoad) {
    probe->onLoad = [&] {
        other->Show();
        log.push_back("after nested show");
    };
    other->onLoad = [&] { loop.block([&, end = clock.now() + 300] { return end - clock.now(); }); };
    probe->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "load", "load end", "after nested show", "load end"}));
    EXPECT_EQ(clock.now(), 300);
    EXPECT_EQ(display.topmost(), &probe->ui().window);
}

TEST_F(FormTest, AScreenClosedInsideItsOwnClickStaysSafe) {
    probe->Show();
    probe->onClick = [&] {
        probe->Unload();
        log.push_back("handler goes on");
    };
    platform::Rect r = probe->ui().Image1.pixelRect();
    probe->Unload();
    probe->Show();
    log.clear();
    h.click(r.x + 5, r.y + 5);
    loop.runFor(10);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "unload", "handler goes on"}));
    EXPECT_FALSE(probe->loaded());
}
