#include "tutorial/News.h"

namespace tutorial {

NewsControls::NewsControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

News::News(app::Screens& screens, platform::Platform& sys, const NewsVariant& v)
    : LessonScreen(screens, sys, v.lesson), RepaintsInLoad(v.RepaintsInLoad) {}

void News::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click1");
    OpenMedia("\\res\\speech\\headline.wav", "headline");
    PicTarget = LoadPicture(ResPath("\\res\\target\\tok21.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    Show();
    if (RepaintsInLoad) Refresh();
}

Timeline News::Steps(NewsControls& c) {
    // The blink shows the target at 24, empties it at 26 and shows it again at 28. It stays until
    // the screen closes.
    return {
        {1, [this] { SendMci("play headline from 0 "); }},
        BlinkTarget(24, c.Image1, PicTarget, PicBlank),
        {30, [this] { SendMci("play click1 from 0 wait"); }},
        // News ends the welcome lesson here; News3frm shows noticeboard2frm first.
        {31, [this] { ShowNext(); }},
    };
}

void News::Form_Unload() {
    // Stops the steps before their sounds are closed.
    ui().Timer1.setEnabled(false);
    SendMci("close headline");
    SendMci("close click1");
}

} // namespace tutorial
