// Every label caption of every lesson screen in the real label font: one-line captions fit
// their labels, the blank-laid rows, addresses and chat lines wrap where their layouts put
// the entries, and no ink falls outside a label. A second test plays every lesson from its
// button and checks that the table holds each caption the lessons show, on its label.

#include "tutorial/LessonCaptions.h"
#include "tutorial/TutorialFixture.h"

#include "platform/sdl/SdlTextRenderer.h"

#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace tutorial_test {
namespace {

std::vector<std::string> screensOf(const LessonCaption& c) {
    std::vector<std::string> out;
    std::istringstream in{std::string(c.screens)};
    for (std::string s; in >> s;)
        out.push_back(s);
    return out;
}

TEST(LessonCaptions, EveryCaptionShowsAsItsLayoutWants) {
    std::string error;
    auto font = platform::SdlTextRenderer::create(&error);
    ASSERT_NE(font, nullptr) << error;
    for (const LessonCaption& c : lessonCaptions()) {
        SCOPED_TRACE(std::string(c.screens) + " " + std::string(c.label) + " \"" + c.caption + "\"");
        EXPECT_EQ(captionFaults(c, *font), std::vector<std::string>{});
    }
}

// A caption on a label of a lesson screen as the display shows it.
struct Shown {
    std::string screen;
    int left, top, width, height;
    std::string caption;
    auto key() const { return std::tie(screen, left, top, width, height, caption); }
    bool operator<(const Shown& o) const { return key() < o.key(); }
};

void collect(const platform::Container& c, const std::string& screen, std::set<Shown>& out) {
    for (platform::Control* child : c.children()) {
        if (!child->visible()) continue;
        if (auto* l = dynamic_cast<const platform::Label*>(child); l && !l->caption().empty())
            out.insert({screen, static_cast<int>(l->left()), static_cast<int>(l->top()),
                        static_cast<int>(l->width()), static_cast<int>(l->height()), l->caption()});
        if (const platform::Container* inner = child->asContainer()) collect(*inner, screen, out);
    }
}

bool matches(const LessonCaption& row, const Shown& s) {
    if (std::tie(row.left, row.top, row.width, row.height) != std::tie(s.left, s.top, s.width, s.height))
        return false;
    if (row.typed) return row.caption.starts_with(s.caption);
    return row.caption == s.caption;
}

TEST_F(TutorialTest, TheCaptionTableHoldsEveryCaptionTheLessonsShow) {
    openBoth();
    auto lessonWindows = [this] {
        std::vector<platform::Window*> out;
        for (platform::Window* w : h.display.stack())
            if (w->name() != menu().name() && w->name() != s().mainmenu.name()) out.push_back(w);
        return out;
    };
    std::set<Shown> shown;
    for (int b = 1; b <= tutorial::TutorialMenu::kButtons; ++b) {
        clickButton(b);
        // Every 50 ms, until the lesson's last screen has closed (the fast start: 160 s).
        for (int step = 0; step < 5000; ++step) {
            std::vector<platform::Window*> lessons = lessonWindows();
            if (lessons.empty()) break;
            for (platform::Window* w : lessons)
                collect(*w, w->name(), shown);
            h.run(50);
        }
        ASSERT_TRUE(lessonWindows().empty()) << "button " << b << ": the lesson did not end";
    }

    std::map<std::pair<const LessonCaption*, std::string>, bool> seen;
    for (const LessonCaption& row : lessonCaptions())
        for (const std::string& screen : screensOf(row))
            seen[{&row, screen}] = false;
    for (const Shown& s : shown) {
        bool found = false;
        for (auto& [rowScreen, hit] : seen) {
            if (rowScreen.second == s.screen && matches(*rowScreen.first, s)) hit = found = true;
        }
        EXPECT_TRUE(found) << s.screen << " shows \"" << s.caption << "\" on a label at " << s.left << ", "
                           << s.top << " of " << s.width << " x " << s.height << ", not in the table";
    }
    for (const auto& [rowScreen, hit] : seen)
        EXPECT_TRUE(hit) << rowScreen.second << " never shows \"" << rowScreen.first->caption << "\" on "
                         << rowScreen.first->label;
}

} // namespace
} // namespace tutorial_test
