#include "tutorial/Scumbags.h"

namespace tutorial {

ScumbagsControls::ScumbagsControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

Scumbags::Scumbags(app::Screens& screens, platform::Platform& sys)
    : LessonScreen(screens, sys, "scumbags", 675, 1860) {}

void Scumbags::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\friends.wav", "scum");
    OpenMedia("\\res\\speech\\logged.wav", "logged");
    OpenMedia("\\res\\speech\\friendso.wav", "fo");
    OpenMedia("\\res\\speech\\regular.wav", "reg");
    PicTargetLogo = LoadPicture(ResPath("\\res\\target\\tovlogo1.bmp"));
    PicBlank = LoadPicture("");
    PicPopup = LoadPicture(ResPath("\\res\\menu\\notice21.bmp"));
    PicTargetFriends = LoadPicture(ResPath("\\res\\target\\tfriend2.bmp"));
    PicFriends = LoadPicture(ResPath("\\res\\menu\\notice31.bmp"));
    PlaceLesson();
    Show();
    Refresh();
}

Timeline Scumbags::Steps(ScumbagsControls& c) {
    return {
        {1, [this] { SendMci("play scum from 0"); }},
        {8, [this] { SendMci("play logged from 0"); }},
        BlinkTarget(32, c.Image1, PicTargetLogo, PicBlank),
        {35, [this] { SendMci("play fo from 0"); }},
        {38, [this] { SendMci("play click from 0 wait"); }},
        {40,
         [this, &c] {
             c.Image1.setPicture(PicBlank);
             c.Image2.setPicture(PicPopup);
         }},
        BlinkTarget(41, c.Image3, PicTargetFriends, PicBlank),
        {47, [this] { SendMci("play click from 0 wait"); }},
        {48,
         [this, &c] {
             c.Image4.setPicture(PicFriends);
             c.Image3.setPicture(PicBlank);
             c.Image2.setPicture(PicBlank);
             SendMci("play reg from 0");
         }},
        {65, [this] { Unload(); }},
    };
}

void Scumbags::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close scum");
    SendMci("close logged");
    SendMci("close fo");
    SendMci("close reg");
}

} // namespace tutorial
