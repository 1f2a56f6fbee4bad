#include "DisplayFixture.h"

#include <map>

namespace display_test {
namespace {

class DisplayWindows : public DisplayTest {
protected:
    std::map<std::string, int> activations;
    // Counts by name, so tracked windows need different names. The handler refers to the window
    // itself, which must outlive it.
    void track(Window& w) {
        w.onActivate = [this, &w] { ++activations[w.name()]; };
    }
};

TEST_F(DisplayWindows, ShowPutsOnTopAndClosingUncovers) {
    Window a(display, "a", kRed), b(display, "b", kGreen), c(display, "c", kBlue), hidden(display, "hidden");
    // All four share one place, so the pixel at 50, 50 tells which is on top; the one never shown
    // must not appear in the stack.
    for (Window* w : {&a, &b, &c, &hidden})
        place(*w, 10, 10, 100, 100);
    display.show(a);
    display.show(b);
    display.show(c);
    EXPECT_EQ(display.stack(), (std::vector<Window*>{&a, &b, &c}));
    EXPECT_EQ(at(50, 50), kBluePx);

    // Showing a visible window brings it to the top and activates it.
    display.show(a);
    EXPECT_EQ(display.stack(), (std::vector<Window*>{&b, &c, &a}));
    EXPECT_EQ(display.active(), &a);
    EXPECT_EQ(at(50, 50), kRedPx);

    // Closing uncovers what lies beneath, which becomes the active window.
    a.detach();
    EXPECT_EQ(display.stack(), (std::vector<Window*>{&b, &c}));
    EXPECT_EQ(display.active(), &c);
    EXPECT_EQ(at(50, 50), kBluePx);
    c.detach();
    EXPECT_EQ(display.active(), &b);
    EXPECT_EQ(at(50, 50), kGreenPx);
    b.detach();
    EXPECT_EQ(display.active(), nullptr);
    EXPECT_EQ(at(50, 50), 0xFF000000u);
}

// A window shown and closed again while presenting is held never reaches the display; the
// outermost hold's end presents the outcome at once, in one frame.
TEST_F(DisplayWindows, HeldPresentsShowOnlyTheOutcome) {
    Window base(display, "base", kRed), passing(display, "passing", kGreen), last(display, "last", kBlue);
    place(base, 0, 0, 100, 100);
    place(passing, 10, 10, 50, 50);
    place(last, 60, 60, 30, 30);
    display.show(base);
    std::vector<std::vector<std::string>> presented;
    backend.onPresent = [&](const Bitmap&, const std::vector<Rect>&) {
        std::vector<std::string> names;
        for (Window* w : display.stack())
            names.push_back(w->name());
        presented.push_back(names);
    };
    {
        Display::PresentHold outer(display);
        {
            Display::PresentHold inner(display);
            display.show(passing);
            display.refresh(passing);
        }
        EXPECT_TRUE(presented.empty()) << "an inner hold's end presents nothing";
        passing.detach();
        display.show(last);
        loop.doEvents();
        EXPECT_EQ(at(20, 20), kRedPx) << "the frame presented last";
        EXPECT_TRUE(presented.empty());
    }
    EXPECT_EQ(presented, (std::vector<std::vector<std::string>>{{"base", "last"}}));
    EXPECT_EQ(at(20, 20), kRedPx);
    EXPECT_EQ(at(70, 70), kBluePx);
    display.refresh(base);
    EXPECT_EQ(presented.size(), 2u) << "presenting goes on as before";
}

TEST_F(DisplayWindows, ActivationOnShowAndOnAPressOnAnotherWindowOnly) {
    Window a(display, "a", kRed), b(display, "b", kGreen);
    place(a, 0, 0, 100, 100);
    place(b, 200, 0, 100, 100);
    track(a);
    track(b);
    int pressesOnA = 0;
    // The check runs inside the handler because only there can the order of activation and
    // mouse-down be seen.
    a.onMouseDown = [&](const MouseArgs&) {
        ++pressesOnA;
        EXPECT_EQ(display.active(), &a) << "activated before its mouse-down";
    };

    display.show(a);
    display.show(b);
    EXPECT_EQ(activations, (std::map<std::string, int>{{"a", 1}, {"b", 1}}));

    backend.click(50, 50);
    pump();
    EXPECT_EQ(display.active(), &a);
    EXPECT_EQ(activations["a"], 2);
    EXPECT_EQ(pressesOnA, 1);
    // A click does not raise a window; only a show does.
    EXPECT_EQ(display.stack(), (std::vector<Window*>{&a, &b}));

    backend.click(50, 50);
    pump();
    EXPECT_EQ(activations["a"], 2) << "a press on the active window raises no activation";
    EXPECT_EQ(pressesOnA, 2);

    a.detach();
    EXPECT_EQ(display.active(), &b);
    // Its show was the first activation; losing the active window brings the second.
    EXPECT_EQ(activations["b"], 2);
}

TEST_F(DisplayWindows, DisabledWindowTakesNoInputAndIsNotActivated) {
    Window below(display, "below", kRed), off(display, "off", kGreen);
    place(below, 0, 0, 300, 300);
    place(off, 50, 50, 100, 100);
    track(below);
    track(off);
    int events = 0;
    auto count = [&](const MouseArgs&) { ++events; };
    for (Window* w : {&below, &off}) {
        w->onMouseDown = w->onMouseUp = w->onMouseMove = count;
        w->onClick = [&] { ++events; };
    }
    // Covers display pixels 60..109 x 60..79, so the click at 70, 70 falls on the label and the
    // one at 100, 100 on the bare window.
    Label label(off, tw(10), tw(10), tw(50), tw(20), "label");
    label.onClick = [&] { ++events; };
    display.show(below);
    display.show(off);
    off.setEnabled(false);
    // Makes the window beneath active while the disabled one stays topmost; otherwise an unwanted
    // activation by the later clicks could go unnoticed.
    backend.click(250, 250);
    pump();
    ASSERT_EQ(display.active(), &below);
    ASSERT_EQ(display.topmost(), &off);
    // The click just made was counted too, so the count starts again.
    events = 0;
    const int before = activations["off"];

    backend.move(70, 70);
    backend.click(70, 70);
    backend.click(100, 100);
    pump();
    EXPECT_EQ(events, 0) << "nothing reaches the disabled window nor the one beneath it";
    EXPECT_EQ(display.active(), &below);
    EXPECT_EQ(activations["off"], before);
}

} // namespace
} // namespace display_test
