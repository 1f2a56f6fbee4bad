// What the welcome lesson's, the news page's and the notice board's screens share: how each
// load opens, places and ends and each unload closes, the close of a running screen when
// another lesson is chosen, and the fast start from welcome2 through News3frm to the board.

#include "tutorial/TutorialFixture.h"

#include "tutorial/LessonScreens.h"
#include "tutorial/News.h"
#include "tutorial/Welcome.h"

#include <array>

namespace tutorial_test {
namespace {

// The six screens are loaded directly, without a lesson button, so that what a load does by itself
// can be told from what a later show would add. Each round ends with an unload, because the checks
// expect none of the six to be left loaded.
TEST_F(WelcomeChainTest, EachScreenOpensPlacesEndsItsLoadAndClosesAsItsVariantSays) {
    const std::vector<std::string> welcomeOpens{open("\\res\\wav\\slicclik.wav", "click"),
                                                open("\\res\\speech\\welcome.wav", "welwav"),
                                                open("\\res\\speech\\shows.wav", "shows")};
    const std::vector<std::string> welcomeCloses{"close click", "close welwav", "close shows"};
    const std::vector<std::string> newsOpens{open("\\res\\wav\\slicclik.wav", "click1"),
                                             open("\\res\\speech\\headline.wav", "headline")};
    const std::vector<std::string> newsCloses{"close headline", "close click1"};
    const std::vector<std::string> boardOpens{open("\\res\\speech\\nboard.wav", "nboard")};
    const std::vector<std::string> boardCloses{"close nboard"};
    struct Case {
        const char* screen;
        // Offsets in twips from the bases 2145 and 2887: welcome's top is 2145 + 655 = 2800 and
        // its left 2887 + 1835 = 4722.
        int topOff, leftOff;
        // A border adds one pixel of 15 twips on each side, so 7680 by 5760 becomes 7710 by 5790.
        bool bordered;
        bool shown;   // by its own load
        int presents; // the display's, during the load: the show's, and a repaint's once shown
        const std::vector<std::string>& opens;
        const std::vector<std::string>& closes;
    };
    const Case cases[] = {
        {"welcome", 655, 1835, true, true, 2, welcomeOpens, welcomeCloses},
        {"welcome2", 650, 1840, true, true, 2, welcomeOpens, welcomeCloses},
        {"News", 675, 1850, false, true, 2, newsOpens, newsCloses},
        {"News3frm", 660, 1850, false, true, 1, newsOpens, newsCloses},
        {"noticeboard", 680, 1860, false, false, 0, boardOpens, boardCloses},
        {"noticeboard2frm", 670, 1860, false, true, 1, boardOpens, boardCloses},
    };
    openBoth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* screen = dynamic_cast<tutorial::Lesson*>(tutorial::FindLessonScreen(s(), c.screen));
        ASSERT_NE(screen, nullptr);
        // The load has to bring this back to 0, which a counter already at 0 could not show.
        screen->StepCount = 7;
        std::size_t mark = h.mark();
        // The display counts on through all the rounds, so only the difference over this load is
        // compared.
        const unsigned long long presents = h.display.presents();
        screen->Load();
        EXPECT_EQ(lessonCommands(mark), c.opens);
        EXPECT_EQ(results(mark), std::vector<std::uint32_t>(c.opens.size(), 0u));
        EXPECT_EQ(screen->StepCount, 0);
        EXPECT_EQ(screen->Visible(), c.shown);
        EXPECT_EQ(h.display.presents() - presents, static_cast<unsigned long long>(c.presents));
        EXPECT_EQ(screen->Top(), 2145 + c.topOff);
        EXPECT_EQ(screen->Left(), 2887 + c.leftOff);
        EXPECT_EQ(screen->Width(), c.bordered ? 7710 : 7680);
        EXPECT_EQ(screen->Height(), c.bordered ? 5790 : 5760);

        // Three ticks are let through to prove that the load started the timer, even for
        // noticeboard, which is not shown yet. The counter then stands at 3, so a reset in the
        // unload would be noticed.
        h.loop.runUntil(h.now() + 3 * kTick);
        mark = h.mark();
        screen->Unload();
        EXPECT_EQ(lessonCommands(mark), c.closes);
        EXPECT_EQ(screen->StepCount, 3) << "no unload of these sets the counter back";
        for (const Case& other : cases)
            EXPECT_FALSE(tutorial::FindLessonScreen(s(), other.screen)->loaded()) << other.screen;
    }
}

// The target images of the welcome window and the news page, the same on both copies.
TEST_F(WelcomeChainTest, TargetImagesLieOverTheirButtonsAndStartEmpty) {
    using Place = std::array<double, 4>; // left, top, width, height on Picture1, twips
    // Whole twips can be compared exactly as doubles. At 15 twips a pixel the accept picture of 65
    // by 65 pixels needs 975 by 975, and the ok21 picture of 64 by 50 needs 960 by 750.
    auto expectDesign = [](const tutorial::Lesson& screen, const platform::Image& image, Place place) {
        SCOPED_TRACE(screen.name());
        EXPECT_EQ((Place{image.left(), image.top(), image.width(), image.height()}), place);
        EXPECT_EQ(image.picture(), nullptr);
    };
    openBoth();
    // No Load is called: ui() is the first use of the screen, so the values are those of a fresh
    // one before its first tick.
    for (tutorial::Welcome* screen : {&s().welcome, &s().welcome2}) {
        expectDesign(*screen, screen->ui().Image1, {2565, 4485, 975, 975});
        screen->Unload();
    }
    for (tutorial::News* screen : {&s().News, &s().News3frm}) {
        expectDesign(*screen, screen->ui().Image1, {3855, 5010, 960, 750});
        screen->Unload();
    }
}

TEST_F(WelcomeChainTest, FastStartRunsWelcome2News3frmAndTheBoardInOneChain) {
    openBoth();
    // Both start as the opposite of what is expected, so the test also fails if a watched command
    // never comes.
    bool boardShownAtNewsClose = true, chooseShownAtBoardClose = false;
    CommandWatch watch(h, [&](std::string_view text) {
        if (text == "close headline") boardShownAtNewsClose = s().noticeboard2frm.Visible();
        if (text == "close nboard") chooseShownAtBoardClose = s().choose2.Visible();
    });
    std::size_t mark = h.mark();
    s().welcome2.Show();
    const platform::Millis start = h.now();
    // A blocking click delays the ticks behind it by its own length, so news is 14750 ms plus one
    // click and board 22500 ms plus two.
    const platform::Millis news = 59 * kTick + kClickMs, board = news + 31 * kTick + kClickMs;

    // One tick past the board's opening catches its first play. Each new page opens its files
    // before the old one closes its own, so the news page needs the alias click1 while click is
    // still open. Texts are compared to the last character, including the space that ends the
    // headline play.
    h.loop.runUntil(start + board + kTick);
    EXPECT_EQ(log(mark, start), (Log{{0, open("\\res\\wav\\slicclik.wav", "click")},
                                     {0, open("\\res\\speech\\welcome.wav", "welwav")},
                                     {0, open("\\res\\speech\\shows.wav", "shows")},
                                     {1 * kTick, "play welwav from 0"},
                                     {16 * kTick, "play shows from 0"},
                                     {57 * kTick + kClickMs, "play click from 0 wait"},
                                     {news, open("\\res\\wav\\slicclik.wav", "click1")},
                                     {news, open("\\res\\speech\\headline.wav", "headline")},
                                     {news, "close click"},
                                     {news, "close welwav"},
                                     {news, "close shows"},
                                     {news + 1 * kTick, "play headline from 0 "},
                                     {news + 30 * kTick + kClickMs, "play click1 from 0 wait"},
                                     {board, open("\\res\\speech\\nboard.wav", "nboard")},
                                     {board, "close headline"},
                                     {board, "close click1"},
                                     {board + 1 * kTick, "play nboard from 0"}}));
    EXPECT_FALSE(boardShownAtNewsClose) << "the news page closes inside the board's load, before its show";
    EXPECT_FALSE(s().welcome2.loaded());
    EXPECT_FALSE(s().News3frm.loaded());
    EXPECT_TRUE(s().noticeboard2frm.Visible());
    EXPECT_FALSE(s().News.loaded()) << "the welcome lesson's own news page is never opened";

    // The board plays no click, so it ends 44 plain ticks, or 11000 ms, after opening; nboard.wav,
    // begun at tick 1, is over after 9250 ms.
    h.loop.runUntil(start + board + 44 * kTick);
    auto end = first(mark, "close nboard");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->at, start + board + 44 * kTick);
    EXPECT_FALSE(s().noticeboard2frm.loaded());
    EXPECT_TRUE(chooseShownAtBoardClose) << "the board holds nboard while choose2 loads, and closes after";
    EXPECT_TRUE(s().choose2.Visible());
}

} // namespace
} // namespace tutorial_test
