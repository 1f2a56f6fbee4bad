#pragma once
// The friends lesson, scumbags: on the notice board the logo's target blinks, its click
// opens the logo's pop-up menu, the friends entry's target blinks over the menu, and its
// click brings up the friends-list window, which stays until the screen closes itself at
// tick 65. Both clicks hold the timeline while they sound. Nothing follows it.

#include "tutorial/Lesson.h"

namespace tutorial {

struct ScumbagsControls : LessonControls {
    static constexpr const char* kPicture = "scumbags"; // the notice board
    ScumbagsControls(platform::Platform& sys, std::string name);

    // Front to back: the friends-list window over the friends target over the pop-up menu.
    platform::Image Image4{Picture1, 2010, 855, 4440, 3750};  // the friends-list window
    platform::Image Image3{Picture1, 5910, 4350, 975, 975};   // over the menu's friends entry
    platform::Image Image2{Picture1, 4500, 4350, 2970, 1245}; // the logo's pop-up menu
    platform::Image Image1{Picture1, 6500, 4415, 975, 975};   // over the service's logo
};

class Scumbags final : public LessonScreen<ScumbagsControls> {
public:
    Scumbags(app::Screens& screens, platform::Platform& sys);

    platform::Picture PicTargetLogo, PicBlank, PicPopup, PicTargetFriends, PicFriends;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(ScumbagsControls& c) override;
};

} // namespace tutorial
