#include "tutorial/Choose.h"

namespace tutorial {

namespace {
// Takes the labels in the order game, proposer, slots, skill, which is why callers pass Label4
// before Label3.
void disableFirstRow(platform::Label& game, platform::Label& proposer, platform::Label& slots,
                     platform::Label& skill) {
    for (platform::Label* l : {&game, &proposer, &slots, &skill})
        l->setEnabled(false);
}
} // namespace

ChooseControls::ChooseControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {
    disableFirstRow(Label1, Label2, Label4, Label3);
}

Choose2Controls::Choose2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {
    disableFirstRow(Label1, Label2, Label4, Label3);
}

template <class C>
ChooseLesson<C>::ChooseLesson(app::Screens& screens, platform::Platform& sys, const LessonVariant& v)
    : LessonScreen<C>(screens, sys, v) {}

// The base class depends on C, so inherited members are reached through this-> to be found at all.
template <class C> void ChooseLesson<C>::Form_Load() {
    this->StepCount = 0;
    this->OpenMedia("\\res\\wav\\slicclik.wav", "click");
    this->OpenMedia("\\res\\speech\\choose.wav", "choose");
    this->PlaceLesson();
    this->Show();
    this->Refresh();
}

template <class C> Timeline ChooseLesson<C>::Steps(C& c) {
    using platform::colours::Yellow;
    // The highlights at 27, 32, 39 and 41 go game, proposer, skill, slots; no later step takes the
    // yellow back.
    return {
        {1, [this] { this->SendMci("play choose from 0"); }},
        {27, [&c] { Lesson::HighlightLabel(c.Label1, Yellow); }},
        {32, [&c] { Lesson::HighlightLabel(c.Label2, Yellow); }},
        {39, [&c] { Lesson::HighlightLabel(c.Label3, Yellow); }},
        {41, [&c] { Lesson::HighlightLabel(c.Label4, Yellow); }},
        {64, [this] { this->SendMci("play click from 0 wait"); }},
        // choose's chain ends here, so it only closes; choose2 shows lockerRm3 first.
        {66, [this] { this->ShowNext(); }},
    };
}

template <class C> void ChooseLesson<C>::Form_Unload() {
    this->ui().Timer1.setEnabled(false);
    this->SendMci("close click");
    this->SendMci("close choose");
}

// The member bodies are visible only in this source file, so each control set used elsewhere needs
// its instantiation here.
template class ChooseLesson<ChooseControls>;
template class ChooseLesson<Choose2Controls>;

} // namespace tutorial
