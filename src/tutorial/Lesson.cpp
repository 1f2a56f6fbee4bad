#include "tutorial/Lesson.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "tutorial/LessonScreens.h"

namespace tutorial {

namespace {
constexpr int kTickMs = 250;

} // namespace

LessonControls::LessonControls(platform::Platform& sys, std::string name, Border border)
    : ControlSet(sys, std::move(name), platform::colours::WindowBackground),
      Picture1(window, 0, 0, border == Border::Single ? 7710 : 7680, border == Border::Single ? 5790 : 5760,
               border == Border::Single),
      Timer1(*this, kTickMs, true) {}

Timeline::Timeline(std::initializer_list<Row> rows) {
    for (const Row& r : rows)
        steps_.insert(steps_.end(), r.steps().begin(), r.steps().end());
}

Lesson::Lesson(app::Screens& screens, platform::Platform& sys, std::string name, int topOff, int leftOff)
    : ui::Form(screens, sys, std::move(name)), TopOff(topOff), LeftOff(leftOff) {}

std::unique_ptr<ui::ControlSet> Lesson::createControls() {
    std::unique_ptr<LessonControls> c = createLessonControls();
    ++loads_;
    // The steps point into this control set, so the table must be built anew on each load. Moving
    // the returned pointer leaves the controls where they are.
    timeline_ = std::make_shared<const Timeline>(LessonSteps(*c));
    c->Timer1.onTick = [this] { LessonTimeline(); };
    return c;
}

void Lesson::LessonTimeline() {
    ++StepCount;
    // Held for the whole tick: a row may close this screen, and a later load replaces the table.
    std::shared_ptr<const Timeline> timeline = timeline_;
    const unsigned load = loads_;
    for (const Step& s : timeline->steps()) {
        if (s.tick != StepCount) continue;
        s.run();
        // loaded() alone is not enough: a step may close the screen and load it again, and the
        // remaining steps would then refer to destroyed controls. The changed loads_ reveals that
        // case.
        if (!loaded() || loads_ != load) return;
    }
}

long long Lesson::HalfDifference(double screen, double menu) {
    // The display counts whole pixels and the menu's sizes are whole twips, so the
    // difference is a whole number already; only the halving drops a half.
    return static_cast<long long>(screen - menu) / 2;
}

void Lesson::OpenMedia(std::string_view resLiteral, std::string_view alias) {
    SendMci("open " + media::quoted(ResPath(resLiteral)) + " alias " + std::string(alias));
}

void Lesson::PlaceLesson() {
    // The size below comes from Picture1, so a load that changes the picture must do so before
    // calling this.
    platform::PictureBox& Picture1 = static_cast<LessonControls&>(controls()).Picture1;
    ui::Form& menu = screens().TutorialMenu;
    Picture1.move(0, 0);
    setTop(static_cast<double>(HalfDifference(ScreenHeight(), menu.Height()) + TopOff));
    setLeft(static_cast<double>(HalfDifference(ScreenWidth(), menu.Width()) + LeftOff));
    setWidth(Picture1.width());
    setHeight(Picture1.height());
}

void Lesson::ShowNext() {
    if (ui::Form* next = NextLessonScreen(screens(), name())) next->Show();
    Unload();
}

Row Lesson::BlinkTarget(int k, platform::Image& image, const platform::Picture& target,
                        const platform::Picture& blank, BlinkEnd end) {
    // Image and pictures are captured by reference and read at the tick, so pictures that
    // Form_Load assigns after the table was built are still used.
    std::vector<Step> steps{
        {k, [&image, &target] { image.setPicture(target); }},
        {k + 2, [&image, &blank] { image.setPicture(blank); }},
        {k + 4, [&image, &target] { image.setPicture(target); }},
    };
    if (end == BlinkEnd::Empty) steps.push_back({k + 6, [&image, &blank] { image.setPicture(blank); }});
    return Row(std::move(steps));
}

void Lesson::HighlightLabel(platform::Label& label, platform::OleColour colour) {
    label.setBackColour(colour);
}

void Lesson::HighlightLabel(platform::TextBox& box, platform::OleColour colour) {
    box.setBackColour(colour);
}

Row Lesson::TypeText(platform::Label& label, int first, std::vector<std::string> texts) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < texts.size(); ++i)
        steps.push_back({first + static_cast<int>(i), [&label, text = texts[i]] { label.setCaption(text); }});
    return Row(std::move(steps));
}

Row Lesson::TypePassword(platform::Label& label, int first, int stars) {
    std::vector<Step> steps;
    // With first 10 and stars 3, one, two and three stars appear at ticks 10, 12 and 14.
    for (int i = 1; i <= stars; ++i)
        steps.push_back({first + 2 * (i - 1),
                         [&label, i] { label.setCaption(std::string(static_cast<std::size_t>(i), '*')); }});
    return Row(std::move(steps));
}

std::vector<std::string> Lesson::Beginnings(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t n = 1; n <= text.size(); ++n)
        out.emplace_back(text.substr(0, n));
    return out;
}

} // namespace tutorial
