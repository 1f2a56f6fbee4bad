#include "tutorial/Setup.h"

namespace tutorial {

SetupControls::SetupControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::Single) {
    Text3.setEnabled(false);
}

Setup::Setup(app::Screens& screens, platform::Platform& sys, const SetupVariant& v)
    : LessonScreen(screens, sys, v.lesson), TargetTick(v.TargetTick) {}

void Setup::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\setupm.wav", "setwav");
    OpenMedia("\\res\\speech\\game1.wav", "gamewav");
    PicTargetGame = LoadPicture(ResPath("\\res\\target\\tgame1.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    ui().Label4.setCaption("Sportster 28800(Sweden)");
    Show();
    Refresh();
}

Timeline Setup::Steps(SetupControls& c) {
    using platform::colours::Yellow;
    return {
        {1, [this] { SendMci("play setwav from 0"); }},
        {38,
         [this, &c] {
             HighlightLabel(c.Label4, Yellow);
             SendMci("play click from 0");
         }},
        {42,
         [&c] {
             HighlightLabel(c.Label1, Yellow);
             HighlightLabel(c.Label2, Yellow);
             HighlightLabel(c.Label3, Yellow);
             HighlightLabel(c.Text3, Yellow);
             c.Label1.setCaption("COM2");
             c.Label2.setCaption("Compatible");
             c.Label3.setCaption("57600");
             c.Text3.setText("AT&F1 E0 V1 &C1 &D2 Q0 SO O &B1 &A3");
         }},
        {48, [this] { SendMci("play gamewav from 0"); }},
        BlinkTarget(TargetTick, c.Image2, PicTargetGame, PicBlank),
        {58,
         [this] {
             SendMci("play click from 0");
             ShowNext();
         }},
    };
}

void Setup::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close setwav");
    SendMci("close gamewav");
    SendMci("close click");
    StepCount = 0;
}

} // namespace tutorial
