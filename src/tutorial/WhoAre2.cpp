#include "tutorial/WhoAre2.h"

namespace tutorial {

WhoAre2Controls::WhoAre2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

WhoAre2::WhoAre2(app::Screens& screens, platform::Platform& sys, const LessonVariant& v)
    : LessonScreen(screens, sys, v) {}

void WhoAre2::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\dialin.wav", "dialin");
    SendMci("play dialin");
    PicBack = LoadPicture(ResPath("\\res\\menu\\connect1.bmp"));
    ui().Picture1.setPicture(PicBack);
    PlaceLesson();
}

// Only the count goes back: a label changed at tick 12 keeps its caption until a new load rebuilds
// it.
void WhoAre2::Form_Activate() {
    StepCount = 0;
}

// The sound starts in the load, so it has about 5 s, twenty ticks of 250 ms, before ShowNext.
Timeline WhoAre2::Steps(WhoAre2Controls& c) {
    return {
        {12, [&c] { c.Label1.setCaption("Connecting"); }},
        // whoare2 ends the lesson here; whoare4 shows yourdet2 first.
        {20, [this] { ShowNext(); }},
    };
}

void WhoAre2::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close dialin");
    StepCount = 0;
}

} // namespace tutorial
