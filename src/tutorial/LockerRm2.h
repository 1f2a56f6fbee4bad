#pragma once
// The own-locker-room lesson, LockerRm2: the member's own game's locker room, where
// QUARTZLING, the proposer, greets the arriving VEK in the room's chat, accepts his
// challenge, types "Let's Go" and presses Start. One screen, no successor: it closes itself
// at tick 126. Every label is disabled, so its caption is drawn dimmed; the greeting's typed
// list keeps two blanks after "Hello" for one tick.

#include "tutorial/Lesson.h"

namespace tutorial {

struct LockerRm2Controls : LessonControls {
    static constexpr const char* kPicture = "LockerRm2";
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kBlack = platform::colours::Black;
    static constexpr platform::OleColour kPink = 0x008080FF;
    LockerRm2Controls(platform::Platform& sys, std::string name);

    // Front to back: the third chat line lies in front of the challenge panel, which lies in
    // front of the first two lines and the message box.
    platform::Label Label11{Picture1, 3885, 2625, 1875, 240, "", kWhite, kBlack};  // chat 3, message
    platform::Label Label10{Picture1, 2415, 2625, 1410, 240, "", kWhite, kBlack};  // chat 3, name
    platform::Image Image4{Picture1, 4605, 4128, 975, 975};                        // over Start
    platform::Image Image3{Picture1, 2985, 3400, 975, 975};                        // over Accept
    platform::Image Image2{Picture1, 2355, 1515, 3795, 2640};                      // the challenge panel
    platform::Label Label9{Picture1, 3855, 2370, 3510, 240, "", kWhite, kBlack};   // chat 2, message
    platform::Label Label8{Picture1, 2400, 2370, 1425, 240, "", kWhite, kBlack};   // chat 2, name
    platform::Image Image1{Picture1, 4315, 4413, 1470, 405};                       // the start button
    platform::Label Label7{Picture1, 3855, 2175, 3510, 1725, "", kWindow, kBlack}; // chat messages
    platform::Label Label6{Picture1, 2400, 2175, 1425, 1710, "", kWindow, kBlack}; // chat names
    platform::Label Label5{Picture1, 2370, 4080, 3615, 225, "", kWindow, kBlack};  // message box
    platform::Label Label4{Picture1, 4740, 1215, 780, 180, "", kWindow, kBlack};   // row 2, role
    platform::Label Label3{Picture1, 3045, 1230, 1455, 210, "", kWindow, kPink};   // row 2, name
    platform::Label Label2{Picture1, 4740, 1035, 780, 210, "Proposer", kWindow, kBlack};
    platform::Label Label1{Picture1, 3030, 1035, 1470, 195, "QUARTZLING", kWindow, kBlack};
};

class LockerRm2 final : public LessonScreen<LockerRm2Controls> {
public:
    LockerRm2(app::Screens& screens, platform::Platform& sys, std::string name);

    platform::Picture PicTargetAccept, PicBlank, PicTargetStart, PicBlank2, PicOverlay, PicButton;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(LockerRm2Controls& c) override;
};

} // namespace tutorial
