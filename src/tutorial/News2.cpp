#include "tutorial/News2.h"

namespace tutorial {

News2Controls::News2Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

News2::News2(app::Screens& screens, platform::Platform& sys)
    : LessonScreen(screens, sys, "news2", 675, 1860) {}

void News2::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\news.wav", "newswav");
    OpenMedia("\\res\\speech\\service.wav", "service");
    OpenMedia("\\res\\speech\\info.wav", "info");
    OpenMedia("\\res\\speech\\comps.wav", "comps");
    OpenMedia("\\res\\speech\\butt2.wav", "butt2");
    PicNotice = LoadPicture(ResPath("\\res\\menu\\notice11.bmp"));
    ui().Picture1.setPicture(PicNotice);
    PicNews = LoadPicture(ResPath("\\res\\menu\\news1.bmp"));
    PicTargetNews = LoadPicture(ResPath("\\res\\target\\tnews1.bmp"));
    PicBlank = LoadPicture("");
    PicTargetOk = LoadPicture(ResPath("\\res\\target\\tok21.bmp"));
    PicTargetComps = LoadPicture(ResPath("\\res\\target\\tcomps1.bmp"));
    PlaceLesson();
    Show();
    Refresh();
}

Timeline News2::Steps(News2Controls& c) {
    return {
        {1, [this] { SendMci("play newswav from 0"); }},
        {8, [this] { SendMci("play service from 0"); }},
        BlinkTarget(14, c.Image1, PicTargetNews, PicBlank),
        {20, [this] { SendMci("play click from 0 wait"); }},
        {21,
         [this, &c] {
             c.Image1.setPicture(PicBlank);
             c.Picture1.setPicture(PicNews);
         }},
        {22, [this] { SendMci("play info from 0"); }},
        {50, [this] { SendMci("play comps from 0"); }},
        BlinkTarget(72, c.Image2, PicTargetOk, PicBlank),
        {77, [this] { SendMci("play click from 0 wait"); }},
        {78,
         [this, &c] {
             c.Image2.setPicture(PicBlank);
             c.Picture1.setPicture(PicNotice);
             SendMci("play butt2 from 0");
         }},
        BlinkTarget(100, c.Image3, PicTargetComps, PicBlank),
        {110, [this] { Unload(); }},
    };
}

void News2::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close newswav");
    SendMci("close service");
    SendMci("close info");
    SendMci("close comps");
    SendMci("close butt2");
}

} // namespace tutorial
