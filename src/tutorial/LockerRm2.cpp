/*
 * Plays one locker-room scene by changing captions, colours and pictures over a fixed background.
 * Form_Load opens the sounds and loads the pictures, the table from Steps drives the scene through
 * the base class timer, and Form_Unload releases the sounds. The aliases opened, played and closed
 * must match by spelling across these three methods.
 */
#include "tutorial/LockerRm2.h"

namespace tutorial {

LockerRm2Controls::LockerRm2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::Single) {
    for (platform::Label* l : {&Label11, &Label10, &Label9, &Label8, &Label7, &Label6, &Label5, &Label4,
                               &Label3, &Label2, &Label1})
        l->setEnabled(false);
}

LockerRm2::LockerRm2(app::Screens& screens, platform::Platform& sys, std::string name)
    : LessonScreen(screens, sys, std::move(name), 660, 1835) {}

void LockerRm2::Form_Load() {
    // The first tick must count as 1. With the count left from an earlier run, a second load would
    // pass over the table's early rows.
    StepCount = 0;
    ui().Label10.setVisible(false);
    ui().Label11.setVisible(false);
    OpenMedia("\\res\\speech\\yrgame.wav", "yrgame");
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\reject.wav", "reject");
    // "Klick" and "click" are separate aliases for different sounds, and each needs its own close.
    OpenMedia("\\res\\speech\\click.wav", "Klick");
    OpenMedia("\\res\\speech\\rematch.wav", "rematch");
    PicTargetAccept = LoadPicture(ResPath("\\res\\target\\taccept.bmp"));
    PicBlank = LoadPicture("");
    PicTargetStart = LoadPicture(ResPath("\\res\\target\\tstart1.bmp"));
    PicBlank2 = LoadPicture("");
    PicOverlay = LoadPicture(ResPath("\\res\\menu\\locker31.bmp"));
    PicButton = LoadPicture(ResPath("\\res\\menu\\locker41.bmp"));
    // Placed before Show, so the screen does not first appear at another position or size.
    PlaceLesson();
    Show();
    Refresh();
}

// This runs before Form_Load has filled the pictures, so the steps reach them through this or by
// reference. Rows sharing a tick run in table order: at 70 the waiting click comes before "Let" is
// typed, which is why that typing is split into 68 to 69 and 70 to 75.
Timeline LockerRm2::Steps(LockerRm2Controls& c) {
    using platform::colours::White;
    return {
        {1, [this] { SendMci("play yrgame from 0"); }},
        {14,
         [&c] {
             c.Label3.setCaption("VEK");
             c.Label4.setCaption("Lurker");
         }},
        {16, [&c] { HighlightLabel(c.Label5); }},
        TypeText(c.Label5, 16,
                 {"H", "He", "Hel", "Hell", "Hello", "Hello  ", "Hello V", "Hello Ve", "Hello Vek"}),
        {25,
         [&c] {
             c.Label6.setCaption("QUARTZLING");
             c.Label7.setCaption("Hello Vek");
             // The typed greeting stays in the box after sending, until tick 68 replaces it with
             // "L".
             HighlightLabel(c.Label5, White);
         }},
        {33,
         [&c] {
             c.Label8.setCaption("VEK");
             c.Label9.setCaption("Ready to rumble?");
         }},
        {37, [&c] { c.Label4.setCaption("Challenger"); }},
        {41, [&c] { HighlightLabel(c.Label3); }},
        {50, [this, &c] { c.Image2.setPicture(PicOverlay); }},
        {52,
         [this, &c] {
             // The panel in Image2 ends at 2355 + 3795 = 6150, but Label9 reaches 3855 + 3510 =
             // 7365, so its right part would stick out beside the panel if left visible.
             c.Label8.setVisible(false);
             c.Label9.setVisible(false);
             SendMci("play reject from 0");
         }},
        BlinkTarget(54, c.Image3, PicTargetAccept, PicBlank),
        {63, [this] { SendMci("play click from 0 wait"); }},
        {65,
         [this, &c] {
             // The blink begun at 54 ends with the target shown at 58, so the mark has to be
             // removed here.
             c.Image3.setPicture(PicBlank);
             c.Image2.setPicture(PicBlank);
             c.Image1.setPicture(PicButton);
             c.Label4.setCaption("Player");
             // The panel is gone, and both labels return with the captions they got at tick 33.
             c.Label8.setVisible(true);
             c.Label9.setVisible(true);
         }},
        {66, [this] { SendMci("play Klick from 0"); }},
        {68, [&c] { HighlightLabel(c.Label5); }},
        TypeText(c.Label5, 68, {"L", "Le"}),
        {70, [this] { SendMci("play click from 0 wait"); }},
        TypeText(c.Label5, 70, {"Let", "Let'", "Let's", "Let's ", "Let's G", "Let's Go"}),
        {76, [&c] { HighlightLabel(c.Label5, White); }},
        {77,
         [&c] {
             c.Label10.setVisible(true);
             c.Label11.setVisible(true);
         }},
        {78,
         [&c] {
             c.Label10.setCaption("QUARTZLING");
             c.Label11.setCaption("Let's Go");
         }},
        BlinkTarget(80, c.Image4, PicTargetStart, PicBlank2),
        {88,
         [this, &c] {
             // The wait holds this step until the sound ends, so the target disappears after the
             // click is heard.
             SendMci("play click from 0 wait");
             c.Image4.setPicture(PicBlank2);
         }},
        {89, [this] { SendMci("play rematch from 0"); }},
        {126, [this] { Unload(); }},
    };
}

void LockerRm2::Form_Unload() {
    // Stops the ticks first, so that no further step plays a sound while the aliases are being
    // closed.
    ui().Timer1.setEnabled(false);
    SendMci("close yrgame");
    SendMci("close click");
    SendMci("close reject");
    SendMci("close Klick");
    SendMci("close rematch");
}

} // namespace tutorial
