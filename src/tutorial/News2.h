#pragma once
// The news lesson, news2: on the notice board the news icon's target blinks and its click
// brings up the news page; later the page's OK target blinks and its click gives the notice
// board back; last the competitions icon's target blinks and stays, with no click, until
// the screen closes itself at tick 110. Both clicks hold the timeline while they sound. The
// whole picture changes twice; the screen keeps the size it took at its load.

#include "tutorial/Lesson.h"

namespace tutorial {

struct News2Controls : LessonControls {
    static constexpr const char* kPicture = nullptr; // the load puts the notice board there
    News2Controls(platform::Platform& sys, std::string name);

    platform::Image Image1{Picture1, 615, 4870, 975, 885};  // over the board's news icon
    platform::Image Image2{Picture1, 3860, 5010, 960, 960}; // over the news page's OK button
    platform::Image Image3{Picture1, 1365, 4870, 975, 885}; // over the board's competitions icon
};

class News2 final : public LessonScreen<News2Controls> {
public:
    News2(app::Screens& screens, platform::Platform& sys);

    platform::Picture PicNotice, PicNews, PicTargetNews, PicBlank, PicTargetOk, PicTargetComps;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(News2Controls& c) override;
};

} // namespace tutorial
