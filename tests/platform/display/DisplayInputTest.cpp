#include "DisplayFixture.h"

namespace display_test {
namespace {

using DisplayInput = DisplayTest;

// A window at 100, 100 with a picture box at 10, 10 inside it and an image at 20, 30 on
// the box: the image covers display pixels 130..169 x 140..159.
struct ImageOnBox {
    explicit ImageOnBox(Display& d) : window(d, "w") {
        window.setBounds(tw(100), tw(100), tw(300), tw(200));
        image.onMouseDown = [this](const MouseArgs& a) {
            ++downs;
            down = a;
        };
        image.onMouseUp = [this](const MouseArgs&) { ++ups; };
        image.onClick = [this] { ++clicks; };
    }
    Window window;
    PictureBox box{window, tw(10), tw(10), tw(200), tw(150)};
    Image image{box, tw(20), tw(30), tw(40), tw(20)};
    int downs = 0, ups = 0, clicks = 0;
    MouseArgs down;
};

TEST_F(DisplayInput, PressOnImageClicksOnlyWhenReleasedOverIt) {
    ImageOnBox s(display);
    display.show(s.window);

    backend.press(133, 144);
    backend.release(200, 200);
    pump();
    EXPECT_EQ(s.downs, 1);
    EXPECT_EQ(s.ups, 1);
    EXPECT_EQ(s.clicks, 0) << "released outside the image";
    EXPECT_EQ(s.down.x, tw(3));
    EXPECT_EQ(s.down.y, tw(4));

    // Leaving and coming back before the release still clicks.
    backend.press(133, 144);
    backend.move(300, 250);
    backend.move(150, 150);
    backend.release(150, 150);
    pump();
    EXPECT_EQ(s.downs, 2);
    EXPECT_EQ(s.clicks, 1);

    // A press outside released over the image is no click of the image.
    backend.press(200, 200);
    backend.release(150, 150);
    pump();
    EXPECT_EQ(s.downs, 2);
    EXPECT_EQ(s.clicks, 1);
}

TEST_F(DisplayInput, PendingMovesCoalesceIntoTheLatest) {
    ImageOnBox s(display);
    std::vector<double> imageMoves, boxMoves;
    s.image.onMouseMove = [&](const MouseArgs& a) { imageMoves.push_back(a.x); };
    s.box.onMouseMove = [&](const MouseArgs& a) { boxMoves.push_back(a.x); };
    display.show(s.window);

    backend.move(131, 141);
    backend.move(132, 141);
    backend.move(115, 115);
    pump();
    EXPECT_TRUE(imageMoves.empty());
    EXPECT_EQ(boxMoves, (std::vector<double>{tw(5)}));

    // A press between moves keeps the move before it.
    backend.move(131, 141);
    backend.press(131, 141);
    backend.move(132, 141);
    backend.release(132, 141);
    pump();
    EXPECT_EQ(imageMoves, (std::vector<double>{tw(1), tw(2)}));
}

TEST_F(DisplayInput, ControlsStackInCreationOrderFirstInFront) {
    Window w(display, "w");
    place(w, 0, 0, 200, 200);
    Label first(w, tw(10), tw(10), tw(50), tw(50), "", kRed);
    Label second(w, tw(40), tw(40), tw(50), tw(50), "", kGreen);
    int firstClicks = 0, secondClicks = 0;
    first.onClick = [&] { ++firstClicks; };
    second.onClick = [&] { ++secondClicks; };
    display.show(w);

    EXPECT_EQ(at(45, 45), kRedPx);
    EXPECT_EQ(at(80, 80), kGreenPx);
    backend.click(45, 45);
    pump();
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 0);
    backend.click(80, 80);
    pump();
    EXPECT_EQ(secondClicks, 1);

    // Hidden, the front one lets the one behind show and take the click.
    first.setVisible(false);
    EXPECT_EQ(at(45, 45), kGreenPx);
    backend.click(45, 45);
    pump();
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 2);
}

TEST_F(DisplayInput, MousePointerPerWindowAndControl) {
    ImageOnBox s(display);
    Label arrow(s.box, tw(100), tw(30), tw(40), tw(20));
    arrow.setMousePointer(pointers::Arrow);
    s.box.setMousePointer(pointers::Hourglass);
    display.show(s.window);

    struct Case {
        Point at;
        int windowPointer;
        int expected;
    };
    const Case cases[] = {
        {{50, 50}, 0, pointers::Arrow},   // outside every window
        {{105, 105}, 0, pointers::Arrow}, // the window itself
        {{105, 105}, pointers::Hourglass, pointers::Hourglass},
        {{115, 115}, 0, pointers::Hourglass},               // the picture box's own
        {{135, 145}, 0, pointers::Hourglass},               // an image shows its box's pointer
        {{215, 145}, pointers::Hourglass, pointers::Arrow}, // a label with its own arrow
    };
    for (const Case& c : cases) {
        s.window.setMousePointer(c.windowPointer);
        backend.move(c.at.x, c.at.y);
        pump();
        EXPECT_EQ(backend.cursor(), c.expected) << c.at.x << "," << c.at.y;
    }

    // The cursor is set on change only, not at every idle pass.
    const int calls = backend.cursorCalls();
    backend.move(216, 146);
    pump();
    loop.runFor(100);
    EXPECT_EQ(backend.cursorCalls(), calls);
}

TEST_F(DisplayInput, HourglassShowsBeforeABlockingWait) {
    Window w(display, "w");
    place(w, 0, 0, 200, 200);
    display.show(w);
    backend.move(50, 50);
    pump();
    ASSERT_EQ(backend.cursor(), pointers::Arrow);

    int seen = -1;
    w.onClick = [&] {
        w.setMousePointer(pointers::Hourglass);
        Millis end = clock.now() + 500;
        loop.block([&] { return end - clock.now(); }, [&] { seen = backend.cursor(); });
        w.setMousePointer(pointers::Default);
    };
    backend.click(50, 50);
    pump();
    EXPECT_EQ(seen, pointers::Hourglass);
    EXPECT_EQ(backend.cursor(), pointers::Arrow);
}

} // namespace
} // namespace display_test
