#include "DisplayFixture.h"

#include "platform/Timer.h"

namespace display_test {
namespace {

using DisplayPaint = DisplayTest;

Picture solid(int w, int h, std::uint32_t argb) {
    return std::make_shared<Bitmap>(w, h, argb);
}

// Every pixel different, so that a shifted or scaled copy shows.
Picture gradient(int w, int h) {
    auto b = std::make_shared<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel(x, y, 0xFF000000u | (x << 16) | (y << 8) | ((x + y) & 0xFF));
    return b;
}

TEST(DisplayTwips, NearestWholePixel) {
    const std::pair<double, int> cases[] = {{0, 0},      {7, 0},      {7.5, 1},     {8, 1},     {22, 1},
                                            {22.5, 2},   {23, 2},     {-7, 0},      {-7.5, -1}, {-8, -1},
                                            {9600, 640}, {9630, 642}, {4807.5, 321}};
    for (auto [twips, px] : cases)
        EXPECT_EQ(twipsToPixels(twips), px) << twips;
}

TEST_F(DisplayPaint, WindowsAndControlsLandOnTheNearestPixel) {
    Window w(display, "w");
    w.setBounds(1507.5, -8, 9600, 7207);
    EXPECT_EQ(w.pixelRect(), (Rect{101, -1, 640, 480}));
    PictureBox bordered(w, 22.5, 22, 3000, 1500, true);
    EXPECT_EQ(bordered.pixelRect(), (Rect{103, 0, 200, 100}));
    EXPECT_EQ(bordered.clientOrigin(), (Point{104, 1}));
    Image inner(bordered, 7.5, 8, 150, 157.5);
    EXPECT_EQ(inner.pixelRect(), (Rect{105, 2, 10, 11}));
}

TEST_F(DisplayPaint, PictureBoxSizesItselfToItsPicture) {
    struct Case {
        bool border;
        Picture picture;
        double width, height;
    };
    const Case cases[] = {
        {false, solid(100, 50, kRedPx), 1500, 750},
        {true, solid(100, 50, kRedPx), 1530, 780},
        {true, solid(640, 480, kRedPx), 9630, 7230},
        {false, nullptr, 2000, 1000}, // the empty picture keeps the design size
        {true, nullptr, 2000, 1000},
    };
    Window w(display, "w");
    for (const Case& c : cases) {
        PictureBox box(w, 0, 0, 2000, 1000, c.border);
        box.setPicture(c.picture);
        EXPECT_EQ(box.width(), c.width) << c.border;
        EXPECT_EQ(box.height(), c.height) << c.border;
    }
}

TEST_F(DisplayPaint, ComposedPicturesReadBack) {
    Window w(display, "w", kBlue);
    place(w, 50, 40, 300, 200);
    PictureBox box(w, tw(10), tw(10), tw(10), tw(10), true);
    Picture picture = gradient(120, 80);
    box.setPicture(picture);
    Image image(box, tw(100), tw(5), tw(30), tw(30));
    Picture small = solid(30, 30, kGreenPx);
    image.setPicture(small);
    display.show(w);

    const Bitmap& f = display.frame();
    // Border at 60, 50; the picture from 61, 51.
    EXPECT_EQ(f.pixel(60, 50), 0xFF000000u);
    for (Point p : {Point{0, 0}, Point{5, 7}, Point{99, 79}, Point{119, 79}})
        EXPECT_EQ(f.pixel(61 + p.x, 51 + p.y), picture->pixel(p.x, p.y)) << p.x << "," << p.y;
    // The image lies on the picture, clipped to the box's inner area (120 px wide).
    EXPECT_EQ(f.pixel(161, 56), kGreenPx);
    EXPECT_EQ(f.pixel(180, 56), kGreenPx);
    EXPECT_EQ(f.pixel(181, 56), 0xFF000000u) << "the box's right border";
    EXPECT_EQ(f.pixel(182, 56), kBluePx) << "the window beyond the box";
}

TEST_F(DisplayPaint, OverlayDrawnScaledIntoItsWindow) {
    Window w(display, "w", kBlue);
    place(w, 100, 100, 200, 150);
    display.show(w);
    auto video = std::make_shared<Bitmap>(32, 24, kRedPx);
    video->fill({16, 0, 16, 24}, kGreenPx); // right half green
    display.setOverlay(w.handle(), {20, 10, 64, 48}, video);

    EXPECT_EQ(at(120, 110), kRedPx);
    EXPECT_EQ(at(151, 157), kRedPx);
    EXPECT_EQ(at(152, 110), kGreenPx) << "source column 16 at twice the size";
    EXPECT_EQ(at(183, 157), kGreenPx);
    EXPECT_EQ(at(184, 110), kBluePx);
    EXPECT_EQ(at(120, 158), kBluePx);
    EXPECT_EQ(at(119, 110), kBluePx);

    // Beyond the window's edge nothing is drawn.
    display.setOverlay(w.handle(), {150, 100, 100, 100}, video);
    EXPECT_EQ(at(120, 110), kBluePx) << "the old place is drawn again";
    EXPECT_EQ(at(299, 249), kRedPx) << "source column 15 of the clipped copy";
    EXPECT_EQ(at(300, 249), 0xFF000000u);
    EXPECT_EQ(at(299, 250), 0xFF000000u);

    display.clearOverlay(w.handle());
    EXPECT_EQ(at(299, 249), kBluePx);
}

TEST_F(DisplayPaint, RedrawsOnlyWhatChanged) {
    Window w(display, "w", kBlue);
    place(w, 100, 100, 300, 200);
    Label label(w, tw(10), tw(10), tw(80), tw(20), "Caption");
    display.show(w);
    display.frame();
    const auto pixels = display.composedPixels();
    const auto presents = backend.presents();

    // A timer that sets the same place a hundred times a second costs nothing; so do moves
    // within the same pixel and captions set to what they are.
    Timer timer(loop, 10, true, [&] {
        w.setBounds(tw(100), tw(100), tw(300), tw(200));
        w.setLeft(tw(100) + 7);
        label.move(tw(10), tw(10));
        label.move(tw(10) + 5, tw(10) - 5);
        label.setCaption("Caption");
        label.setVisible(true);
        w.setBackColour(kBlue);
    });
    loop.runFor(1000);
    EXPECT_EQ(display.composedPixels(), pixels);
    EXPECT_EQ(backend.presents(), presents);

    // A caption changed composes the label only.
    label.setCaption("Other");
    display.frame();
    EXPECT_EQ(backend.lastRegions(), (std::vector<Rect>{{110, 110, 80, 20}}));
    EXPECT_EQ(display.composedPixels(), pixels + 80 * 20);

    // A move composes where it was and where it is.
    label.move(tw(12), tw(10));
    display.frame();
    EXPECT_EQ(display.composedPixels(), pixels + 80 * 20 + 82 * 20);
}

TEST_F(DisplayPaint, ChangesBeneathACoveringWindowComposeNothing) {
    Window below(display, "below", kBlue);
    place(below, 100, 100, 300, 200);
    Label label(below, tw(10), tw(10), tw(80), tw(20), "A");
    display.show(below);
    Window above(display, "above", kRed);
    place(above, 50, 50, 400, 300);
    display.show(above);
    display.frame();
    const auto pixels = display.composedPixels();
    label.setCaption("B"); // an animation running beneath the open window
    display.frame();
    EXPECT_EQ(display.composedPixels(), pixels);

    // Where the window above covers only part of the change, the whole change is drawn,
    // starting at the topmost window that covers the region.
    place(above, 150, 50, 300, 300);
    display.frame();
    label.setCaption("C");
    display.frame();
    EXPECT_EQ(at(111, 128), resolveColour(colours::ButtonFace)); // the label, uncovered
    EXPECT_EQ(at(160, 115), kRedPx);
}

} // namespace
} // namespace display_test
