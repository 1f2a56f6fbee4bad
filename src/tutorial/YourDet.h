#pragma once
// The your-details lesson's registration form, yourdet, and its fast-start copy yourdet2:
// the password is typed as stars, the personal details fill in yellow together and go back
// to the window colour, the CV is entered, the REGISTER target blinks, and the closing click
// sounds to its end before the screen closes (yourdet2 then shows welcome2). The copies
// differ in their placement, the blank runs of the address and the end of their load.

#include "tutorial/Lesson.h"

#include <string>

namespace tutorial {

// The demonstration member's details as the form shows them.
inline constexpr const char* kFirstName = "Tarvo";
inline constexpr const char* kLastName = "Selka";
inline constexpr const char* kEmail = "tarvo@ovta.net";
inline constexpr const char* kDaytimeNumber = "01632 960471";
inline constexpr const char* kCv =
    "I'm running EF2000 and Duke3d on a P200 with 32 MB of Ram and a 28800kBps  Sportster.";

// The address's four parts, separated by blank runs that make each wrap to its own line.
std::string PostalAddress(int firstRun, int secondRun, int thirdRun);

struct YourDetControls : LessonControls {
    static constexpr const char* kPicture = "yourdet"; // the registration form, also yourdet2's
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    YourDetControls(platform::Platform& sys, std::string name);

    platform::Label Label1{Picture1, 1875, 1050, 1800, 195, "QUARTZLING", kWindow}; // nickname
    platform::Label Label2{Picture1, 4035, 1035, 1815, 210, "", kWindow};           // password
    platform::Label Label3{Picture1, 1890, 1530, 1800, 195, "", kWindow};           // first name
    platform::Label Label5{Picture1, 4035, 1545, 1800, 765, "", kWindow};           // address
    platform::Label Label4{Picture1, 1875, 2025, 1800, 195, "", kWindow};           // last name
    platform::Label Label6{Picture1, 1875, 2595, 2715, 195, "", kWindow};           // e-mail
    platform::Label Label10{Picture1, 4950, 2610, 900, 210, "", kWindow};           // postcode
    platform::Label Label9{Picture1, 1890, 3105, 1800, 195, "", kWindow};           // daytime number
    platform::Label Label8{Picture1, 4035, 3090, 1800, 195, "", kWindow};           // callback number
    platform::Label Label7{Picture1, 2325, 3570, 3030, 585, "", kWindow};           // CV
    platform::Image Image1{Picture1, 2830, 4810, 975, 945};                         // over REGISTER
};

struct YourDetVariant {
    LessonVariant lesson;
    int addressRuns[3];
    bool showsItself; // shows and repaints itself at the end of the load
};

inline constexpr YourDetVariant kYourDet{{"yourdet", 665, 1840}, {12, 14, 16}, false};
inline constexpr YourDetVariant kYourDet2{{"yourdet2", 655, 1830}, {11, 16, 18}, true};

class YourDet final : public LessonScreen<YourDetControls> {
public:
    YourDet(app::Screens& screens, platform::Platform& sys, const YourDetVariant& v);

    platform::Picture PicTarget, PicBlank;
    const std::string Address;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(YourDetControls& c) override;
    // The blocking click by path, its command written with two blanks after "play".
    void PlayRegisterClick();

    const bool showsItself_;
};

} // namespace tutorial
