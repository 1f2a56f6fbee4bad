#include "tutorial/WhoAre1.h"

#include "tutorial/LessonScreens.h"

namespace tutorial {

WhoAre1Controls::WhoAre1Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

WhoAre1::WhoAre1(app::Screens& screens, platform::Platform& sys, const WhoAre1Variant& v)
    : LessonScreen(screens, sys, v.lesson), closes_(v.closes) {}

void WhoAre1::Form_Load() {
    OpenMedia("\\res\\speech\\whoare1.wav", "whowav");
    PicTarget = LoadPicture(ResPath("\\res\\target\\tnewu1.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    // Null for whoare1, which closes nothing; a name that finds no screen is skipped as well.
    if (closes_)
        if (ui::Form* shower = FindLessonScreen(screens(), closes_)) shower->Unload();
}

// At one letter a tick from tick 10, the ten letters are complete at tick 19, before the blinking
// starts at 24.
Timeline WhoAre1::Steps(WhoAre1Controls& c) {
    return {
        {1, [this] { SendMci("play whowav from 0"); }},
        TypeText(c.Label1, 10, Beginnings(kNickname)),
        BlinkTarget(24, c.Image1, PicTarget, PicBlank),
        {32, [this] { ShowNext(); }},
    };
}

void WhoAre1::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close whowav");
    StepCount = 0;
}

} // namespace tutorial
