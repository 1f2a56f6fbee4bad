#include "tutorial/Welcome.h"

namespace tutorial {

WelcomeControls::WelcomeControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::Single) {}

Welcome::Welcome(app::Screens& screens, platform::Platform& sys, const LessonVariant& v)
    : LessonScreen(screens, sys, v) {}

void Welcome::Form_Load() {
    // The object outlives its window, so a count left from an earlier run would start the timeline
    // part-way.
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\welcome.wav", "welwav");
    OpenMedia("\\res\\speech\\shows.wav", "shows");
    PicTarget = LoadPicture(ResPath("\\res\\target\\taccept1.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    // The controls already exist here, so Show does not run this load handler a second time.
    Show();
    Refresh();
}

// The first speech has ticks 1 to 16, 3.75 s at 250 ms each, before the second starts; moving
// either step changes that room.
Timeline Welcome::Steps(WelcomeControls& c) {
    return {
        {1, [this] { SendMci("play welwav from 0"); }},
        {16, [this] { SendMci("play shows from 0"); }},
        BlinkTarget(51, c.Image1, PicTarget, PicBlank),
        {57, [this] { SendMci("play click from 0 wait"); }},
        {59, [this] { ShowNext(); }},
    };
}

void Welcome::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close welwav");
    SendMci("close shows");
}

} // namespace tutorial
