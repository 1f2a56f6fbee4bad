#include "tutorial/Setup2.h"

namespace tutorial {

Setup2Controls::Setup2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

Setup2::Setup2(app::Screens& screens, platform::Platform& sys, const LessonVariant& v)
    : LessonScreen(screens, sys, v) {}

void Setup2::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\okbutt.wav", "okwav");
    OpenMedia("\\res\\speech\\okbutt.wav", "click");
    PicTargetAdd = LoadPicture(ResPath("\\res\\target\\tadd1.bmp"));
    PicBlank = LoadPicture("");
    PicTargetOk = LoadPicture(ResPath("\\res\\target\\tok1.bmp"));
    PicBlank2 = LoadPicture("");
    PlaceLesson();
    Show();
}

void Setup2::Form_Activate() {
    StepCount = 0;
}

Timeline Setup2::Steps(Setup2Controls& c) {
    using platform::colours::Yellow;
    return {
        {4, [&c] { HighlightLabel(c.Label6, Yellow); }},
        BlinkTarget(8, c.Image2, PicTargetAdd, PicBlank, BlinkEnd::Empty),
        {14, [this] { SendMci("play click from 0"); }},
        {14,
         [&c] {
             c.Label5.setCaption("C:\\DUKE3D\\DUKE3D.EXE");
             c.Label3.setCaption("C:\\DUKE3D\\DUKE3D.EXE");
             c.Label2.setCaption("Duke Nukem 3D");
         }},
        {15, [this] { SendMci("play okwav from 0"); }},
        BlinkTarget(22, c.Image1, PicTargetOk, PicBlank2),
        {32,
         [this] {
             PlayClick();
             ShowNext();
         }},
    };
}

void Setup2::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close okwav");
    SendMci("close click");
}

} // namespace tutorial
