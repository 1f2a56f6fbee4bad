/*
 * Explains a filled-in form by lighting its fields, imitates a click on it and then swaps the
 * background for another picture, all on one screen. Form_Load loads both backgrounds in advance,
 * so the swap at tick 46 needs no file access.
 */
#include "tutorial/Newprop.h"

namespace tutorial {

NewpropControls::NewpropControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::Single) {}

Newprop::Newprop(app::Screens& screens, platform::Platform& sys, std::string name)
    : LessonScreen(screens, sys, std::move(name), 655, 1830) {}

// Unlike the locker-room lessons, this load does not call Show; becoming visible is left to the
// code that opens the screen.
void Newprop::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\create2.wav", "create2");
    OpenMedia("\\res\\speech\\create3.wav", "create3");
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    PicTarget = LoadPicture(ResPath("\\res\\target\\tok31.bmp"));
    PicBlank = LoadPicture("");
    PicBack = LoadPicture(ResPath("\\res\\menu\\newprop1.bmp"));
    PicLocker = LoadPicture(ResPath("\\res\\menu\\locker1.bmp"));
    ui().Picture1.setPicture(PicBack);
    // The screen keeps this size when the locker room replaces the form.
    PlaceLesson();
}

Timeline Newprop::Steps(NewpropControls& c) {
    using platform::colours::White;
    using platform::colours::Yellow;
    return {
        {1, [this] { SendMci("play create2 from 0"); }},
        {8, [&c] { HighlightLabel(c.Label1, Yellow); }},
        {10,
         [&c] {
             // These join Label1, lit two ticks earlier. Label2 and Label3 are never lit.
             for (platform::Label* l : {&c.Label4, &c.Label5, &c.Label6, &c.Label7})
                 HighlightLabel(*l, Yellow);
         }},
        BlinkTarget(22, c.Image2, PicTarget, PicBlank),
        {27, [this] { SendMci("play click from 0 wait"); }},
        {28,
         [&c] {
             // Exactly the five labels lit at ticks 8 and 10.
             for (platform::Label* l : {&c.Label1, &c.Label4, &c.Label5, &c.Label6, &c.Label7})
                 HighlightLabel(*l, White);
         }},
        {29,
         [this, &c] {
             // The blink from 22 leaves the target shown at 26, so it is cleared here.
             c.Image2.setPicture(PicBlank);
             SendMci("play create3 from 0");
         }},
        {46,
         [this, &c] {
             // The labels lie over Picture1 and would remain visible on top of the new background.
             for (platform::Label* l :
                  {&c.Label1, &c.Label2, &c.Label3, &c.Label4, &c.Label5, &c.Label6, &c.Label7})
                 l->setVisible(false);
             c.Picture1.setPicture(PicLocker);
         }},
        {66, [this] { Unload(); }},
    };
}

void Newprop::Form_Unload() {
    // The timer stops before the sounds close, so no step can run in between.
    ui().Timer1.setEnabled(false);
    SendMci("close create2");
    SendMci("close create3");
    SendMci("close click");
}

} // namespace tutorial
