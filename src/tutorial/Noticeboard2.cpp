#include "tutorial/Noticeboard2.h"

#include "app/Screens.h"

namespace tutorial {

Noticeboard2Controls::Noticeboard2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

Noticeboard2::Noticeboard2(app::Screens& screens, platform::Platform& sys, std::string name)
    : LessonScreen(screens, sys, std::move(name), 680, 1860) {}

void Noticeboard2::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\make.wav", "make");
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    PicTarget = LoadPicture(ResPath("\\res\\target\\tcreate2.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    // Still hidden: the show that loads this screen makes it visible.
    Refresh();
}

Timeline Noticeboard2::Steps(Noticeboard2Controls& c) {
    return {
        {1, [this] { SendMci("play make from 0"); }},
        BlinkTarget(20, c.Image1, PicTarget, PicBlank),
        {26, [this] { SendMci("play click from 0 wait"); }},
        {28, [this] { Unload(); }},
    };
}

void Noticeboard2::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close make");
    screens().newprop.Show();
}

} // namespace tutorial
