#pragma once
// The help lesson, Help1: on the notice board the help icon's target blinks and ends empty,
// the help page takes the board's place with no click, and a detail picture comes up over
// the page while the second speech plays; the screen closes itself at tick 100. No step
// blocks. It opens a click alias that nothing plays, and closes it with the speech.

#include "tutorial/Lesson.h"

namespace tutorial {

struct Help1Controls : LessonControls {
    static constexpr const char* kPicture = "Help1"; // the notice board
    Help1Controls(platform::Platform& sys, std::string name);

    platform::Image Image2{Picture1, 555, 1170, 1035, 555}; // the help page's detail
    platform::Image Image1{Picture1, 6085, 0, 960, 810};    // over the help icon
};

class Help1 final : public LessonScreen<Help1Controls> {
public:
    Help1(app::Screens& screens, platform::Platform& sys);

    platform::Picture PicHelpPage, PicTarget, PicHelpDetail, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(Help1Controls& c) override;
};

} // namespace tutorial
