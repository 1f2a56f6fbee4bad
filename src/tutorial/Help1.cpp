/*
 * Loads the lesson's sounds and pictures, shows the notice board and lets timed steps replace it
 * with the help page and add a detail picture. The final step unloads the screen, which stops the
 * timer and closes the three aliases.
 */
#include "tutorial/Help1.h"

namespace tutorial {

Help1Controls::Help1Controls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {}

Help1::Help1(app::Screens& screens, platform::Platform& sys)
    : LessonScreen(screens, sys, "Help1", 675, 1860) {}

void Help1::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\help.wav", "help");
    OpenMedia("\\res\\speech\\web.wav", "web");
    PicHelpPage = LoadPicture(ResPath("\\res\\menu\\help1.bmp"));
    PicTarget = LoadPicture(ResPath("\\res\\target\\thelp1.bmp"));
    PicHelpDetail = LoadPicture(ResPath("\\res\\menu\\help11.bmp"));
    PicBlank = LoadPicture("");
    PlaceLesson();
    Show();
    Refresh();
}

// Image1 lies over Picture1 and stays there when the help page is set at tick 25, so its blinking
// has to end empty or the target would remain on the page.
Timeline Help1::Steps(Help1Controls& c) {
    return {
        {1, [this] { SendMci("play help from 0"); }},
        BlinkTarget(18, c.Image1, PicTarget, PicBlank, BlinkEnd::Empty),
        {25, [this, &c] { c.Picture1.setPicture(PicHelpPage); }},
        {47, [this] { SendMci("play web from 0"); }},
        {48, [this, &c] { c.Image2.setPicture(PicHelpDetail); }},
        {100, [this] { Unload(); }},
    };
}

void Help1::Form_Unload() {
    // Stopped before the aliases are closed, so that no further step plays one.
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close help");
    SendMci("close web");
}

} // namespace tutorial
