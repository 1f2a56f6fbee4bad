// The news lesson: the timeline tick by tick with its two blocking clicks and the two changes
// of the whole picture at an unchanged screen size, the explanations that play on beside each
// other until the close cuts them off, and the lesson stopped from the tutorial menu.

#include "tutorial/LessonTicks.h"

#include "tutorial/News2.h"

#include <map>

namespace tutorial_test {
namespace {

using tutorial::News2;

constexpr int kNewsButton = 13;
// The ticks whose click is played with "wait", the same two that the command table of the first
// test lists. Every LessonTicks in these tests is given this set, so a blocking click that moves
// to another tick must be changed here and in the table.
const std::set<int> kClicks{20, 77};

class NewsLessonTest : public TutorialTest {
protected:
    News2& lesson() { return s().news2; }
    // The order in which the unload lets go of its six aliases. The timeline test expects it as
    // the whole output of tick 110, the lesson-button test as the first six commands after the
    // press.
    std::vector<std::string> closes() const {
        return {"close click", "close newswav", "close service", "close info", "close comps", "close butt2"};
    }
};

TEST_F(NewsLessonTest, RunsItsTimelineTickByTickAndClosesItselfAtTick110) {
    openBoth();
    // Taken before the press, so that the button's own click sound and the six opens of the load
    // are all in the comparison.
    std::size_t mark = h.mark();
    const platform::Millis shown = clickButton(kNewsButton);
    News2& l = lesson();
    EXPECT_EQ(lessonCommands(mark), (std::vector<std::string>{
                                        clickPath(),
                                        open("\\res\\wav\\slicclik.wav", "click"),
                                        open("\\res\\speech\\news.wav", "newswav"),
                                        open("\\res\\speech\\service.wav", "service"),
                                        open("\\res\\speech\\info.wav", "info"),
                                        open("\\res\\speech\\comps.wav", "comps"),
                                        open("\\res\\speech\\butt2.wav", "butt2"),
                                    }));
    ASSERT_TRUE(l.Visible());
    // Each position is a base that the other lesson screens' tests use too, plus this screen's own
    // offset: 2820 from the top and 4747 from the left.
    EXPECT_EQ(l.Top(), 2145 + 675);
    EXPECT_EQ(l.Left(), 2887 + 1860);
    // The tick loop compares pictures by pointer. A holder left null would equal an empty image
    // and let the target checks pass for nothing, so the test stops here if one is missing.
    for (const platform::Picture* p :
         {&l.PicNotice, &l.PicNews, &l.PicTargetNews, &l.PicTargetOk, &l.PicTargetComps})
        ASSERT_NE(*p, nullptr);
    EXPECT_EQ(l.PicBlank, nullptr);
    EXPECT_NE(l.PicNotice, l.PicNews);

    // Only the ticks that send something are listed; the loop expects an empty list for the ones
    // left out.
    const std::map<int, std::vector<std::string>> table{
        {1, {"play newswav from 0"}}, {8, {"play service from 0"}}, {20, {"play click from 0 wait"}},
        {22, {"play info from 0"}},   {50, {"play comps from 0"}},  {77, {"play click from 0 wait"}},
        {78, {"play butt2 from 0"}},
    };
    auto& c = l.ui();
    LessonTicks ticks(*this, l, shown, kClicks);
    // Starts at 0 to check the pictures straight after the show, before a tick has run; there is
    // no command list to ask for at that point.
    for (int k = 0; k <= 109; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        if (k > 0) {
            auto it = table.find(k);
            // Asking for a tick's commands also runs the loop up to that tick, so the picture
            // checks below see its result. The ticks must therefore be asked for in rising order.
            EXPECT_EQ(ticks.texts(k), it == table.end() ? std::vector<std::string>{} : it->second);
        }
        // The page changes one tick after each blocking click: the notice board still shows at 20,
        // the news from 21 to 77, and the board again at 78.
        EXPECT_EQ(c.Picture1.picture(), k >= 21 && k <= 77 ? l.PicNews : l.PicNotice);
        // Each of the three targets shows in two spells with a gap between them, which is its
        // blink. Outside them the image holds no picture at all.
        EXPECT_EQ(c.Image1.picture(), within(k, {{14, 15}, {18, 20}}) ? l.PicTargetNews : nullptr);
        EXPECT_EQ(c.Image2.picture(), within(k, {{72, 73}, {76, 77}}) ? l.PicTargetOk : nullptr);
        EXPECT_EQ(c.Image3.picture(), within(k, {{100, 101}, {104, 109}}) ? l.PicTargetComps : nullptr);
        EXPECT_EQ(l.Width(), 7680);
        EXPECT_EQ(l.Height(), 5760);
    }
    // The last tick sends the closes and nothing else. The lesson object outlives its unload, so
    // it can still be asked whether it is loaded.
    EXPECT_EQ(ticks.texts(110), closes());
    EXPECT_FALSE(l.loaded());
    EXPECT_EQ(h.display.topmost(), &menu().ui().window);
}

// The news page replaces the notice board on the display, and the board comes back.
TEST_F(NewsLessonTest, TheWholePictureChangesOnTheDisplay) {
    // One solid colour per file lets a single pixel tell which page is on the display.
    folder.replace("res/menu/notice11.bmp", solidBmp(512, 384, 0x606070));
    folder.replace("res/menu/news1.bmp", solidBmp(512, 384, 0x202080));
    openBoth();
    LessonTicks ticks(*this, lesson(), clickButton(kNewsButton), kClicks);
    const platform::Rect r = h.pixelRect(lesson());
    // The pictures are 512 by 384, so 511 and 383 are the offsets of the last pixel. Reading that
    // corner as well as the middle shows that the new page covers the old one to its edge.
    const platform::Point middle{r.x + 256, r.y + 192}, corner{r.x + 511, r.y + 383};
    EXPECT_EQ(rgbAt(middle), 0x606070u);
    ticks.to(21);
    EXPECT_EQ(rgbAt(middle), 0x202080u);
    EXPECT_EQ(rgbAt(corner), 0x202080u);
    ticks.to(78);
    EXPECT_EQ(rgbAt(middle), 0x606070u);
}

// Each explanation plays under its own alias: one that is still sounding when the next starts
// plays on, and the close cuts off whatever is still playing.
TEST_F(NewsLessonTest, ExplanationsPlayOnBesideEachOtherUntilTheCloseCutsThemOff) {
    // The news must outlast the gap from tick 1 to tick 8, and butt2 the stretch from tick 78 to
    // the close at 110; otherwise neither the overlap nor the cut-off would be seen.
    h.audio.setLength("news.wav", 3000);
    h.audio.setLength("butt2.wav", 10000);
    openBoth();
    const platform::Millis shown = clickButton(kNewsButton);
    LessonTicks ticks(*this, lesson(), shown, kClicks);
    ticks.to(110);
    // Gathers what happened to one file since the show, each event with its moment. "end" means
    // the sound ran its full length, "stop" that it was cut off.
    auto events = [&](const std::string& file) {
        std::vector<std::pair<std::string, platform::Millis>> out;
        for (const auto& e : h.audio.log)
            if (e.file == file && e.at >= shown) out.emplace_back(e.what, e.at);
        return out;
    };
    using Events = std::vector<std::pair<std::string, platform::Millis>>;
    EXPECT_EQ(events("news.wav"), (Events{{"play", ticks.due(1)}, {"end", ticks.due(1) + 3000}}));
    EXPECT_LT(ticks.due(8), ticks.due(1) + 3000) << "service starts while the news still plays";
    EXPECT_EQ(events("service.wav").front(),
              (std::pair<std::string, platform::Millis>{"play", ticks.due(8)}));
    EXPECT_EQ(events("butt2.wav"), (Events{{"play", ticks.due(78)}, {"stop", ticks.due(110)}}));
}

} // namespace
} // namespace tutorial_test
