#pragma once
// A lesson screen: a 512x384 picture of the pictured client in Picture1 with target
// images, labels and a text box over it, played by a 250 ms Timer1 that runs from the
// load. Each lesson lists its steps once, as a Timeline table of (tick, actions) rows;
// every tick raises StepCount by one and runs the rows of that tick in table order. A row
// that closes the screen (its own last row, or a successor whose load closes it) ends the
// tick: no later row runs and nothing touches the closed screen's controls.
// A click is PlayClick, or the screen's own alias played with or without " wait"; a wait
// play of an alias that is not open returns at once, so the timeline does not pause. The
// lesson places itself over the tutorial menu's display area (PlaceLesson). It takes no
// input; the tutorial menu starts and stops it.

#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tutorial {

// The controls every lesson screen has; a lesson derives its own set and adds its
// images, labels and text box on Picture1 in design order (the first in front).
struct LessonControls : ui::ControlSet {
    enum class Border { None, Single };
    LessonControls(platform::Platform& sys, std::string name, Border border);
    // 7710x5790 twips with a single-line border, else 7680x5760; takes its picture's size.
    platform::PictureBox Picture1;
    ui::Timer Timer1;
};

struct Step {
    int tick;
    std::function<void()> run;
};

// A row of a timeline table: one step, or the several steps of a blink or a typing.
class Row {
public:
    Row(int tick, std::function<void()> run) : steps_{{tick, std::move(run)}} {}
    explicit Row(std::vector<Step> steps) : steps_(std::move(steps)) {}
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

class Timeline {
public:
    Timeline(std::initializer_list<Row> rows);
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

enum class BlinkEnd { Shown, Empty };

// A lesson screen that the program has twice, for its lesson and for the fast start: the
// copy's name and its placement over the tutorial menu's display area.
struct LessonVariant {
    const char* name;
    int TopOff;
    int LeftOff;
};

class Lesson : public ui::Form {
public:
    Lesson(app::Screens& screens, platform::Platform& sys, std::string name, int topOff, int leftOff);
    Lesson(app::Screens& screens, platform::Platform& sys, const LessonVariant& v)
        : Lesson(screens, sys, v.name, v.TopOff, v.LeftOff) {}

    std::int16_t StepCount = 0;
    const int TopOff;
    const int LeftOff;

    // The screen difference halved as the placement does it: toward zero.
    static long long HalfDifference(double screen, double menu);

protected:
    // The lesson's design controls with its built-in picture, and its timeline over them.
    virtual std::unique_ptr<LessonControls> createLessonControls() = 0;
    virtual Timeline LessonSteps(LessonControls& controls) = 0;

    // "open <path> alias <alias>" through this screen's fields.
    void OpenMedia(std::string_view resLiteral, std::string_view alias);
    // Picture1 to 0, 0; top and left from the display less the tutorial menu's size, plus
    // TopOff and LeftOff; the screen takes Picture1's size.
    void PlaceLesson();
    // Shows this screen's successor from the table of lesson screens (when it has one),
    // then closes this screen.
    void ShowNext();

    // The target at k, empty at k + 2, the target at k + 4 (and empty at k + 6).
    static Row BlinkTarget(int k, platform::Image& image, const platform::Picture& target,
                           const platform::Picture& blank, BlinkEnd end = BlinkEnd::Shown);
    static void HighlightLabel(platform::Label& label,
                               platform::OleColour colour = platform::colours::Yellow);
    static void HighlightLabel(platform::TextBox& box,
                               platform::OleColour colour = platform::colours::Yellow);
    // The stored texts one a tick from first on.
    static Row TypeText(platform::Label& label, int first, std::vector<std::string> texts);
    // One star more every second tick from first on, up to stars.
    static Row TypePassword(platform::Label& label, int first, int stars);
    // "Q", "QU", ... up to the whole text: the stored texts of a plain typing.
    static std::vector<std::string> Beginnings(std::string_view text);

private:
    std::unique_ptr<ui::ControlSet> createControls() final;
    void LessonTimeline();

    std::shared_ptr<const Timeline> timeline_;
    unsigned loads_ = 0;
};

// A lesson screen with its own control set C, built as C(sys, name) with the built-in
// picture C::kPicture in Picture1 (none where kPicture is null: the load puts one there).
template <class C> class LessonScreen : public Lesson {
public:
    using Lesson::Lesson;
    C& ui() { return static_cast<C&>(controls()); }

protected:
    virtual Timeline Steps(C& c) = 0;

private:
    std::unique_ptr<LessonControls> createLessonControls() final {
        auto c = std::make_unique<C>(sys(), name());
        if constexpr (C::kPicture != nullptr) c->Picture1.setPicture(BuiltinPicture(C::kPicture));
        return c;
    }
    Timeline LessonSteps(LessonControls& c) final { return Steps(static_cast<C&>(c)); }
};

} // namespace tutorial
