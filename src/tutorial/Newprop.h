#pragma once
// The proposal lesson's second screen, newprop, shown by noticeboard2's unload: the client's
// new-proposal form with its fields filled in. The fields light up while the explanation
// plays, the OK target blinks and is clicked (the timeline waits), the fields turn white,
// the mark goes, and at tick 46 the fields are hidden and the member's own locker room
// replaces the form. The screen closes itself at tick 66.

#include "tutorial/Lesson.h"

namespace tutorial {

struct NewpropControls : LessonControls {
    static constexpr const char* kPicture = nullptr; // the load puts the form into Picture1
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kText = platform::colours::WindowText;
    static constexpr platform::Alignment kCentre = platform::Alignment::Centre;
    NewpropControls(platform::Platform& sys, std::string name);

    platform::Image Image2{Picture1, 3125, 4590, 960, 960}; // over OK
    platform::Label Label1{Picture1, 540, 2010, 1485, 225, "Duke Nukem 3D", kWindow, kText};
    platform::Label Label2{Picture1, 2430, 1965, 3195, 225, "(No Club Selected)", kWindow, kText};
    platform::Label Label3{Picture1, 560, 2310, 1400, 300, "Big Red Racing", kWhite, kText};
    platform::Label Label7{Picture1, 5925, 2760, 450, 225, "22", kWindow, kText, kCentre};
    platform::Label Label6{Picture1, 6735, 2760, 450, 225, "06", kWhite, kText, kCentre};
    platform::Label Label5{Picture1, 5925, 3315, 450, 225, "17", kWhite, kText, kCentre};
    platform::Label Label4{Picture1, 6735, 3360, 450, 225, "02", kWhite, kText, kCentre};
};

class Newprop final : public LessonScreen<NewpropControls> {
public:
    Newprop(app::Screens& screens, platform::Platform& sys, std::string name);

    platform::Picture PicTarget, PicBlank, PicBack, PicLocker;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(NewpropControls& c) override;
};

} // namespace tutorial
