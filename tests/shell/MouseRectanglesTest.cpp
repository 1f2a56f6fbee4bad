// Every rectangle of the main menu and its pages that takes the mouse, pressed on the
// composed display at its centre, just inside its corners and just outside its edges: each
// point reaches the handler of the rectangle that the layout puts there, or none. The
// rectangles are written here as the menu and the pages lay them out. Each press runs in a
// process of its own, since two of the handlers end the program.

#include "shell/ShellFixture.h"
#include "support/Probes.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace shell_test {
namespace {

using testing_support::covers;
using testing_support::Probe;
using testing_support::probesOf;
using testing_support::TwipsRect;

constexpr const char* kEnds = "the end";
constexpr const char* kNothing = "nothing";

struct Rectangle {
    const char* name;
    TwipsRect at;
    const char* handler; // what a click there does
    friend void PrintTo(const Rectangle& r, std::ostream* os) { *os << r.name; }
};

// What the rectangle of the list that covers p does; nothing where none does.
std::string expectedAt(const std::vector<Rectangle>& all, platform::Point origin, platform::Point p) {
    for (const Rectangle& r : all)
        if (covers(r.at, origin, p)) return r.handler;
    return kNothing;
}

// Presses and releases at p in a child process, which then says what the press did.
void expectPressDoes(Harness& h, platform::Point p, const std::function<std::string()>& outcome,
                     const std::string& expected) {
    const bool ends = expected == kEnds;
    EXPECT_EXIT(
        {
            h.move(p.x, p.y);
            h.click(p.x, p.y);
            h.run(1);
            std::fprintf(stderr, "press did: %s\n", outcome().c_str());
            std::fflush(stderr);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(ends ? 0 : 3),
        ends ? std::string("process ended with status 0\n$") : "press did: " + expected + "\n$");
}

// ---- the main menu's ten hot spots: a click shows the screen named, the quit ends the
// program through the credits; Image8 and Image10 overlap and do the same.

const std::vector<Rectangle> kHotSpots{
    {"Image1", {6315, 105, 1785, 1575}, "costs1"},
    {"Image2", {7095, 2370, 1680, 1575}, "wheregetorvanta"},
    {"Image3", {6270, 4830, 1635, 1740}, "installscrnsaver"},
    {"Image4", {1710, 4890, 1590, 1650}, "whatsorvanta1"},
    {"Image5", {810, 2385, 1740, 1545}, "gameslist"},
    {"Image6", {1725, 90, 1740, 1605}, "jargon"},
    {"Image7", {4605, 6435, 585, 600}, kEnds},
    {"Image8", {3495, 2100, 2655, 555}, "TutorialMenu"},
    {"Image9", {3500, 920, 2310, 720}, "TutorialMenu"},
    {"Image10", {3975, 2430, 1875, 3300}, "TutorialMenu"},
};

// The main menu, 642x482 pixels with its border, centred on the 1024x768 display: its
// picture's twips 0, 0 lie one pixel inside the window.
constexpr platform::Point kMenuPicture{(1024 - 642) / 2 + 1, (768 - 482) / 2 + 1};

class HotSpotPress : public ShellTest, public ::testing::WithParamInterface<Rectangle> {};

TEST_P(HotSpotPress, ReachesTheHandlerOfWhatLiesUnderThePoint) {
    openMenu();
    auto outcome = [this] {
        const std::string top = h.display.topmost()->name();
        return top == "mainmenu" ? std::string(kNothing) : top;
    };
    for (const Probe& p : probesOf(GetParam().at, kMenuPicture)) {
        SCOPED_TRACE(p.where);
        expectPressDoes(h, p.at, outcome, expectedAt(kHotSpots, kMenuPicture, p.at));
    }
}

INSTANTIATE_TEST_SUITE_P(MainMenu, HotSpotPress, ::testing::ValuesIn(kHotSpots),
                         [](const ::testing::TestParamInfo<Rectangle>& named) {
                             return std::string(named.param.name) + "_" +
                                    (named.param.handler == kEnds ? "quit" : named.param.handler);
                         });

// ---- the pages' buttons: the return closes the page; the installer button of
// wheregetorvanta ends the program, that of installscrnsaver starts the installer; the
// jargon tabs put their page into the picture box.

struct PageButtons {
    const char* page;
    TwipsRect hotSpot; // the main menu's, that opens it
    std::vector<Rectangle> buttons;
};

const std::vector<PageButtons> kPageButtons{
    {"costs1", kHotSpots[0].at, {{"Image1", {4110, 5955, 1515, 390}, "return"}}},
    {"wheregetorvanta",
     kHotSpots[1].at,
     {{"Image1", {4140, 6015, 1455, 285}, "return"}, {"Image2", {4095, 5490, 1515, 330}, kEnds}}},
    {"installscrnsaver",
     kHotSpots[2].at,
     {{"Image1", {4155, 6045, 1395, 225}, "return"}, {"Image2", {4140, 5505, 1455, 345}, "installer"}}},
    {"whatsorvanta1", kHotSpots[3].at, {{"Image1", {4140, 5970, 1440, 360}, "return"}}},
    {"gameslist", kHotSpots[4].at, {{"Image1", {4110, 5595, 1485, 1110}, "return"}}},
    {"jargon",
     kHotSpots[5].at,
     {{"Image2", {2925, 5265, 1890, 360}, "terms"},
      {"Image1", {4890, 5265, 1860, 375}, "icons"},
      {"Image3", {4110, 5970, 1485, 375}, "return"}}},
};

struct PageButton {
    const PageButtons* page;
    const Rectangle* button;
    friend void PrintTo(const PageButton& b, std::ostream* os) {
        *os << b.page->page << " " << b.button->name;
    }
};

std::vector<PageButton> everyPageButton() {
    std::vector<PageButton> out;
    for (const PageButtons& p : kPageButtons)
        for (const Rectangle& b : p.buttons)
            out.push_back({&p, &b});
    return out;
}

// A 640x480 page without a border, centred on the 1024x768 display.
constexpr platform::Point kPagePicture{(1024 - 640) / 2, (768 - 480) / 2};

class PageButtonPress : public ShellTest, public ::testing::WithParamInterface<PageButton> {};

TEST_P(PageButtonPress, ReachesTheHandlerOfWhatLiesUnderThePoint) {
    const PageButtons& page = *GetParam().page;
    openMenu();
    const Probe opener = probesOf(page.hotSpot, kMenuPicture).front();
    h.move(opener.at.x, opener.at.y);
    h.click(opener.at.x, opener.at.y);
    h.run(1);
    ui::Form* screen = nullptr;
    for (const PageCase& c : kPages)
        if (c.name == std::string_view(page.page)) screen = &c.page(s());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Visible());
    h.run(300);

    auto outcome = [this, screen] {
        if (!screen->loaded()) return std::string("return");
        if (!h.process.started.empty()) return std::string("installer");
        if (screen == &s().jargon) {
            const platform::Picture& shown = s().jargon.ui().picture1.picture();
            if (shown && shown == s().jargon.PicTerms) return std::string("terms");
            if (shown && shown == s().jargon.PicIcons) return std::string("icons");
        }
        return std::string(kNothing);
    };
    for (const Probe& p : probesOf(GetParam().button->at, kPagePicture)) {
        SCOPED_TRACE(p.where);
        expectPressDoes(h, p.at, outcome, expectedAt(page.buttons, kPagePicture, p.at));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageButtonPress, ::testing::ValuesIn(everyPageButton()),
                         [](const ::testing::TestParamInfo<PageButton>& named) {
                             return std::string(named.param.page->page) + "_" + named.param.button->name;
                         });

} // namespace
} // namespace shell_test
