#include "DisplayFixture.h"

#include "platform/TextLayout.h"

namespace display_test {
namespace {

using Lines = std::vector<std::string>;

class DisplayLabel : public DisplayTest {
protected:
    // The bounding box of the pixels inside r that differ from the background.
    Rect ink(const Rect& r, std::uint32_t background) {
        const Bitmap& f = display.frame();
        // Starts empty and stays so when no pixel differs, which is how the tests detect that
        // nothing was drawn. The scan leaves out the right and bottom edges: {10, 10, 50, 13}
        // covers x 10..59 and y 10..22.
        Rect box;
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x)
                if (f.pixel(x, y) != background) box = box.united({x, y, 1, 1});
        return box;
    }
};

TEST_F(DisplayLabel, FontMatchesTheLayouts) {
    EXPECT_EQ(font->measure(" "), 3);
    // Two blanks add exactly twice the 3 pixels of one.
    EXPECT_EQ(font->measure("a  b") - font->measure("ab"), 6);
    EXPECT_EQ(font->lineHeight(), 13);
    EXPECT_EQ(font->measure(""), 0);
}

TEST_F(DisplayLabel, WordWrapWithTheRealFont) {
    struct Case {
        int width;
        std::string caption;
        Lines lines;
    };
    // A line breaks only where it would be wider than the label: at its exact width it stays.
    const int nameValue = font->measure("Name:     Value");
    const int ampersands = font->measure("Tom & Jerry &&");
    const Case cases[] = {
        {100,
         "Click on a picture to hear its name again.",
         {"Click on a picture to", "hear its name again."}},
        {400, "Click on a picture to hear its name again.", {"Click on a picture to hear its name again."}},
        // The whole run of blanks at a break is swallowed; inside a line it stays.
        {50, "Name:     Value", {"Name:", "Value"}},
        {nameValue, "Name:     Value", {"Name:     Value"}},
        {nameValue - 1, "Name:     Value", {"Name:", "Value"}},
        {90, "Red      Green      Blue", {"Red      Green", "Blue"}},
        // No mnemonics: '&' is a character like any other.
        {ampersands + 2, "Tom & Jerry && Co", {"Tom & Jerry &&", "Co"}},
        // A word wider than the line stands alone.
        {30, "Supercalifragilistic a", {"Supercalifragilistic", "a"}},
        {200, "One\r\nTwo\nThree\rFour", {"One", "Two", "Three", "Four"}},
        {200, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.caption, c.width, *font), c.lines) << c.caption << " @" << c.width;
}

TEST_F(DisplayLabel, WrappedCaptionOnTheDisplay) {
    Window w(display, "w", colours::White);
    place(w, 0, 0, 200, 100);
    Label label(w, tw(10), tw(10), tw(50), tw(40), "Name:     Value", colours::White, colours::Black);
    display.show(w);
    // One strip per 13-pixel line, at y 10 and y 23; the check at y 36 covers the rest of the
    // label, where a third line would show.
    Rect first = ink({10, 10, 50, 13}, 0xFFFFFFFF);
    Rect second = ink({10, 23, 50, 13}, 0xFFFFFFFF);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_LE(first.x, 11);
    // A single blank carried over would already start the text 3 pixels in, at 13.
    EXPECT_LE(second.x, 11) << "the blanks at the break do not indent the second line";
    EXPECT_LE(second.right(), 10 + font->measure("Value") + 1);
    EXPECT_TRUE(ink({10, 36, 50, 14}, 0xFFFFFFFF).empty());
}

TEST_F(DisplayLabel, AmpersandShownLiterally) {
    Window w(display, "w", colours::White);
    place(w, 0, 0, 300, 100);
    Label single(w, 0, 0, tw(100), tw(20), "&", colours::White, colours::Black);
    Label one(w, 0, tw(20), tw(100), tw(20), "A&B", colours::White, colours::Black);
    Label two(w, 0, tw(40), tw(100), tw(20), "A&&B", colours::White, colours::Black);
    display.show(w);
    EXPECT_FALSE(ink({0, 0, 100, 20}, 0xFFFFFFFF).empty());
    // If '&' were swallowed as a mnemonic mark, "A&B" would be no wider than "AB"; if "&&"
    // collapsed into one, both captions would have the same width.
    int oneWidth = ink({0, 20, 100, 20}, 0xFFFFFFFF).w;
    int twoWidth = ink({0, 40, 100, 20}, 0xFFFFFFFF).w;
    EXPECT_GT(oneWidth, font->measure("AB"));
    EXPECT_GT(twoWidth, oneWidth + 4);
}

TEST_F(DisplayLabel, DisabledLabelIsDimmed) {
    Window w(display, "w");
    place(w, 0, 0, 200, 100);
    Label label(w, tw(10), tw(10), tw(120), tw(20), "Disabled text", colours::ButtonFace, colours::Black);
    display.show(w);

    // Reads the lowest byte, blue, which is enough for greys, and scans just the label's own 120 x
    // 20 pixels. The start values are reversed so that the first pixel replaces both.
    auto shades = [&](int& darkest, int& lightest) {
        darkest = 255;
        lightest = 0;
        const Bitmap& f = display.frame();
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 130; ++x) {
                int g = f.pixel(x, y) & 0xFF;
                darkest = std::min(darkest, g);
                lightest = std::max(lightest, g);
            }
    };
    int darkest, lightest;
    shades(darkest, lightest);
    EXPECT_LT(darkest, 0x30) << "enabled: black text";
    EXPECT_EQ(lightest, 0xC0) << "on the face colour";

    label.setEnabled(false);
    shades(darkest, lightest);
    EXPECT_GE(darkest, 0x80) << "grey text, no black";
    EXPECT_LT(darkest, 0x90);
    // Lighter than the 0xC0 face, so it can't come from the background.
    EXPECT_EQ(lightest, 0xFF) << "the light emboss";
}

TEST_F(DisplayLabel, InvalidUtf8NeitherCrashesNorDrawsOutsideTheClip) {
    Bitmap b(40, 20, 0xFFFFFFFF);
    // Bytes that never occur in UTF-8, a sequence cut short, a lone lead byte, and an embedded NUL
    // that needs the explicit length 3 to be kept.
    for (std::string_view text : {std::string_view("\xff\xfe"), std::string_view("ab\xe2\x82"),
                                  std::string_view("\xc3"), std::string_view("x\0y", 3)}) {
        EXPECT_GE(font->measure(text), 0);
        font->drawLine(b, -5, -3, text, 0xFF000000, {0, 0, 40, 20});
    }
    Bitmap clipped(40, 20, 0xFFFFFFFF);
    // The text starts at 2, 2, above and left of the clip, so an ignored clip would leave pixels
    // outside it.
    font->drawLine(clipped, 2, 2, "Wide text here", 0xFF000000, {5, 5, 10, 10});
    int inside = 0, outside = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (clipped.pixel(x, y) == 0xFFFFFFFFu) continue;
            ++(Rect{5, 5, 10, 10}.contains({x, y}) ? inside : outside);
        }
    }
    // Without this, drawing nothing at all would pass.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    // The clip is larger than the bitmap here, so it can't be what keeps the drawing within
    // bounds.
    font->drawLine(clipped, 1000, 1000, "off the bitmap", 0xFF000000, {0, 0, 4000, 4000});
}

} // namespace
} // namespace display_test
