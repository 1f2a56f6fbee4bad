#pragma once
// The locker room of a proposed game, lockerRm3, the locker-room lesson and the last screen
// of the fast start: QUARTZLING, a lurker in the third row, types "Are you ready?" and
// sends it to the chat, the challenge button's target blinks and is clicked, the role turns
// to "Challenger", the proposer DNA answers in the chat, and the role turns to "Player".
// The screen closes itself at tick 175. Its "click" open fails when choose2 still holds that
// alias at the hand-over, so at the end of the fast start both clicks are silent and tick 44
// does not wait; from its own button both sound.

#include "tutorial/Lesson.h"

#include <string>

namespace tutorial {

// The chat lays out its second line by runs of blanks and word wrap.
inline const std::string kLockerChatNames = "QUARTZLING" + std::string(8, ' ') + "DNA";
inline const std::string kLockerChatMessages =
    "Are you ready?" + std::string(45, ' ') + "Come on then let's go!";

// In design order, the first in front.
struct LockerRm3Controls : LessonControls {
    static constexpr const char* kPicture = "lockerRm3"; // replaced by the load
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kBlack = platform::colours::Black;
    static constexpr platform::OleColour kText = platform::colours::WindowText;
    LockerRm3Controls(platform::Platform& sys, std::string name);

    platform::Label Label8{Picture1, 3075, 1230, 1410, 195, "Splarg", kWindow, kText};      // row 2, name
    platform::Label Label7{Picture1, 3075, 1035, 1380, 240, "DNA", kWindow, kText};         // row 1, name
    platform::Image Image1{Picture1, 4605, 4135, 960, 960};                                 // over Challenge
    platform::Label Label6{Picture1, 3855, 2205, 3435, 495, "", kWindow, kBlack};           // chat messages
    platform::Label Label5{Picture1, 2415, 2190, 1425, 495, "", kWhite, kBlack};            // chat names
    platform::Label Label4{Picture1, 4740, 1440, 810, 225, "Lurker", kWindow, kBlack};      // row 3, role
    platform::Label Label3{Picture1, 3075, 1440, 1440, 500, "QUARTZLING", kWindow, kBlack}; // row 3, name
    // "Proposer" on the first line, "Player" on the second.
    platform::Label Label2{Picture1, 4740, 1040, 810, 390, "Proposer    Player", kWindow, kBlack};
    platform::Label Label1{Picture1, 2400, 4110, 3585, 195, "", kWindow, kBlack}; // the message box
};

class LockerRm3 final : public LessonScreen<LockerRm3Controls> {
public:
    LockerRm3(app::Screens& screens, platform::Platform& sys, std::string name);

    platform::Picture PicTarget, PicBlank, PicBack;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(LockerRm3Controls& c) override;
};

} // namespace tutorial
