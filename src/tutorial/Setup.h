#pragma once
// The set-up lesson's modem page, setup, and its fast-start copy setup3: the modem is
// chosen from the list with a click, the port, compatibility, speed and initialisation
// string fill in yellow together, the game set-up icon's target blinks, and at tick 58
// the game page takes over (setup2, or setup4 in the fast start). The copies differ only
// in their placement and their target ticks.

#include "tutorial/Lesson.h"

namespace tutorial {

struct SetupControls : LessonControls {
    static constexpr const char* kPicture = "setup"; // the modem page, also setup3's
    static constexpr platform::OleColour kWhite = platform::colours::White;
    SetupControls(platform::Platform& sys, std::string name);

    platform::Label Label4{Picture1, 2715, 1470, 3750, 210, "", kWhite}; // first modem row
    platform::Label Label1{Picture1, 2700, 2940, 825, 195, "", kWhite};  // port
    platform::Label Label2{Picture1, 3690, 2970, 2835, 195, "", kWhite}; // compatibility
    platform::Label Label3{Picture1, 2700, 3450, 825, 195, "", kWhite};  // maximum speed
    // The initialisation string: no border, disabled (takes no input), black text.
    platform::TextBox Text3{
        Picture1, 2700, 4410, 3795, 285, "", platform::colours::WindowBackground, platform::colours::Black,
        false};
    platform::Image Image2{Picture1, 1050, 2400, 975, 975}; // over the game set-up icon
};

struct SetupVariant {
    LessonVariant lesson;
    int TargetTick; // the game set-up target's first tick
};

inline constexpr SetupVariant kSetup{{"setup", 640, 1830}, 52};
inline constexpr SetupVariant kSetup3{{"setup3", 650, 1830}, 50};

class Setup final : public LessonScreen<SetupControls> {
public:
    Setup(app::Screens& screens, platform::Platform& sys, const SetupVariant& v);

    platform::Picture PicTargetGame, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(SetupControls& c) override;

    const int TargetTick;
};

} // namespace tutorial
