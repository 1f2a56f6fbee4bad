#pragma once
// The set-up lesson's game page, setup2, and its fast-start copy setup4: the first
// supported game is chosen, the Add target blinks and the game joins the installed list,
// the OK speech plays, the OK target blinks, and the closing click ends the lesson (setup4
// hands over to whoare3). Their "click" open fails while the modem page that showed them
// still holds that alias, so their tick-14 click is silent. Activating either again starts
// its timeline over.

#include "tutorial/Lesson.h"

#include <string>

namespace tutorial {

// The captions lay out their rows by runs of blanks and word wrap.
inline const std::string kSupportedFirstRow = "Duke Nukem 3D" + std::string(16, ' ');
inline const std::string kSupportedNextRows = "EF2000" + std::string(31, ' ') + "Nascar";
inline const std::string kInstalledRows = "EF2000" + std::string(24, ' ') + "C:\\EF2000\\EF2000.exe" +
                                          std::string(7, ' ') + "Nascar" + std::string(25, ' ') +
                                          "C:\\Nascar\\nascar.exe";

struct Setup2Controls : LessonControls {
    static constexpr const char* kPicture = "setup2"; // the game page, also setup4's
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kWhite = platform::colours::White;
    Setup2Controls(platform::Platform& sys, std::string name);

    platform::Label Label6{Picture1, 3525, 975, 2145, 210, kSupportedFirstRow, kWindow};
    platform::Label label1{Picture1, 3525, 1170, 2145, 1035, kSupportedNextRows, kWhite};
    // The third installed row lies in front of the list of the two installed games.
    platform::Label Label2{Picture1, 2715, 3030, 1635, 210, "", kWindow}; // name cell
    platform::Label Label3{Picture1, 4335, 3030, 2115, 240, "", kWindow}; // path cell
    platform::Label Label4{Picture1, 2715, 2655, 3750, 1200, kInstalledRows, kWindow};
    platform::Label Label5{Picture1, 2745, 4335, 2130, 165, "", kWindow}; // game path
    platform::Image Image2{Picture1, 2300, 1440, 975, 975};               // over Add
    platform::Image Image1{Picture1, 1040, 4095, 975, 975};               // over OK
};

inline constexpr LessonVariant kSetup2{"setup2", 675, 1855};
inline constexpr LessonVariant kSetup4{"setup4", 665, 1850};

class Setup2 final : public LessonScreen<Setup2Controls> {
public:
    Setup2(app::Screens& screens, platform::Platform& sys, const LessonVariant& v);

    platform::Picture PicTargetAdd, PicBlank, PicTargetOk, PicBlank2;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Activate() override;
    Timeline Steps(Setup2Controls& c) override;
};

} // namespace tutorial
