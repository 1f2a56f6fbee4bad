/*
 * Plays the lesson in which a message is typed and sent and a challenge is made and accepted, all
 * by timed changes to labels and one blinking image. Form_Load prepares sounds and pictures and
 * shows the screen; the steps then run from the timer until the last one unloads it, which closes
 * the sounds.
 */
#include "tutorial/LockerRm3.h"

namespace tutorial {

LockerRm3Controls::LockerRm3Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {
    // Only the two chat labels are disabled, which dims their captions; names and roles are left
    // as they are.
    Label6.setEnabled(false);
    Label5.setEnabled(false);
}

LockerRm3::LockerRm3(app::Screens& screens, platform::Platform& sys, std::string name)
    : LessonScreen(screens, sys, std::move(name), 640, 1830) {}

void LockerRm3::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\locker2.wav", "lock2");
    OpenMedia("\\res\\speech\\join.wav", "join");
    OpenMedia("\\res\\speech\\!challen.wav", "challen");
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    PicTarget = LoadPicture(ResPath("\\res\\target\\tchalle.bmp"));
    PicBlank = LoadPicture("");
    PicBack = LoadPicture(ResPath("\\res\\menu\\locker21.bmp"));
    // Must come before PlaceLesson, which takes the screen's size from Picture1.
    ui().Picture1.setPicture(PicBack);
    PlaceLesson();
    Show();
    Refresh();
}

// The 14 characters of the question are typed at ticks 29 to 42, leaving a pause before the click
// at 44. The chat captions set at 89 and 90 replace the whole text, so their constants repeat the
// first line.
Timeline LockerRm3::Steps(LockerRm3Controls& c) {
    using platform::colours::White;
    using platform::colours::Yellow;
    return {
        {1, [this] { SendMci("play lock2 from 0"); }},
        {28, [&c] { HighlightLabel(c.Label1, Yellow); }},
        TypeText(c.Label1, 29, Beginnings("Are you ready?")),
        {44, [this] { SendMci("play click from 0 wait"); }},
        {45,
         [&c] {
             // The box only loses its highlight; its typed text stays until the screen closes.
             HighlightLabel(c.Label1, White);
             c.Label5.setCaption("QUARTZLING");
             c.Label6.setCaption("Are you ready?");
         }},
        {46, [this] { SendMci("play join from 0"); }},
        BlinkTarget(54, c.Image1, PicTarget, PicBlank),
        {60, [this] { SendMci("play click from 0"); }},
        {61, [this, &c] { c.Image1.setPicture(PicBlank); }},
        {62, [&c] { HighlightLabel(c.Label4, Yellow); }},
        {63, [this] { SendMci("play challen from 0"); }},
        {65, [&c] { c.Label4.setCaption("Challenger"); }},
        {72, [&c] { HighlightLabel(c.Label4, White); }},
        {89, [&c] { c.Label5.setCaption(kLockerChatNames); }},
        {90, [&c] { c.Label6.setCaption(kLockerChatMessages); }},
        {103, [&c] { HighlightLabel(c.Label4, Yellow); }},
        {106, [&c] { c.Label4.setCaption("Player"); }},
        {113, [&c] { HighlightLabel(c.Label4, White); }},
        {175, [this] { Unload(); }},
    };
}

void LockerRm3::Form_Unload() {
    ui().Timer1.setEnabled(false);
    // An alias left open would make the next open under the same name fail.
    SendMci("close lock2");
    SendMci("close join");
    SendMci("close challen");
    SendMci("close click");
}

} // namespace tutorial
