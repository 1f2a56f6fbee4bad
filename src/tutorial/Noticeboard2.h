#pragma once
// The proposal lesson's first screen, noticeboard2: the notice board while the explanation
// plays, the create button's target blinks and stays, and the click sounds (the timeline
// waits for it). Its last step only closes it; its unload, after closing its sounds, shows
// newprop, so every close of it, also the tutorial menu's close-all, shows the form.

#include "tutorial/Lesson.h"

namespace tutorial {

// The labels cover the first two rows of the proposals list; the time column shows the
// board's own entries.
struct Noticeboard2Controls : LessonControls {
    static constexpr const char* kPicture = "noticeboard2"; // the notice board
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kBlack = platform::colours::Black;
    static constexpr platform::OleColour kText = platform::colours::WindowText;
    static constexpr platform::Alignment kCentre = platform::Alignment::Centre;
    Noticeboard2Controls(platform::Platform& sys, std::string name);

    platform::Image Image1{Picture1, 3735, 3665, 975, 975}; // over Create
    platform::Label Label1{Picture1, 2670, 2025, 1200, 195, "Duke Nukem 3d", kWindow, kBlack};
    platform::Label Label2{Picture1, 2670, 2190, 1155, 165, "Descent 2", kWindow, kText};
    platform::Label Label3{Picture1, 4110, 2025, 1350, 195, "Spud Nukem", kWindow, kBlack};
    platform::Label Label4{Picture1, 4110, 2190, 1185, 225, "FragMiester", kWindow, kText};
    platform::Label Label6{Picture1, 6450, 2025, 405, 180, "6", kWindow, kBlack, kCentre};
    platform::Label Label7{Picture1, 6480, 2205, 375, 165, "5", kWindow, kText, kCentre};
    platform::Label Label5{Picture1, 6915, 2025, 420, 165, "1-10", kWindow, kBlack};
    platform::Label Label8{Picture1, 6915, 2205, 420, 210, "1-10", kWindow, kText};
};

class Noticeboard2 final : public LessonScreen<Noticeboard2Controls> {
public:
    Noticeboard2(app::Screens& screens, platform::Platform& sys, std::string name);

    platform::Picture PicTarget, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(Noticeboard2Controls& c) override;
};

} // namespace tutorial
