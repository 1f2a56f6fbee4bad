#pragma once
// The who-are-you lesson's start screen, whoare1, and its fast-start copy whoare3: the
// client asks who the user is, the nickname QUARTZLING is typed into its nickname box one
// letter a tick, the NEW USER target blinks, and at tick 32 the dial-in screen takes over
// (whoare2, or whoare4 in the fast start). The load neither resets StepCount (the unload
// does) nor shows the screen (the show that loaded it does). whoare3's load closes setup4,
// which showed it, before it is itself shown.

#include "tutorial/Lesson.h"

namespace tutorial {

inline constexpr const char* kNickname = "QUARTZLING";

struct WhoAre1Controls : LessonControls {
    static constexpr const char* kPicture = "whoare1"; // the start screen, also whoare3's
    WhoAre1Controls(platform::Platform& sys, std::string name);

    platform::Label Label1{Picture1, 3090, 2265, 1755, 210, "", platform::colours::White}; // nickname box
    platform::Image Image1{Picture1, 4110, 3315, 975, 975};                                // over NEW USER
};

struct WhoAre1Variant {
    LessonVariant lesson;
    const char* closes; // the screen that showed it, closed at the end of the load; or null
};

inline constexpr WhoAre1Variant kWhoAre1{{"whoare1", 675, 1860}, nullptr};
inline constexpr WhoAre1Variant kWhoAre3{{"whoare3", 660, 1840}, "setup4"};

class WhoAre1 final : public LessonScreen<WhoAre1Controls> {
public:
    WhoAre1(app::Screens& screens, platform::Platform& sys, const WhoAre1Variant& v);

    platform::Picture PicTarget, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(WhoAre1Controls& c) override;

    const char* const closes_;
};

} // namespace tutorial
