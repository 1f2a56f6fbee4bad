#pragma once
// The who-are-you lesson's dial-in screen, whoare2, and its fast-start copy whoare4: the
// load starts the dial-in sound beside the timeline and puts the dial-in picture into
// Picture1, the progress box turns from "Dialing...." to "Connecting" at tick 12, and at
// tick 20 whoare2 closes (the lesson ends) while whoare4 hands over to yourdet2. Activating
// either again starts its count over; the dial-in sound is not started again.

#include "tutorial/Lesson.h"

namespace tutorial {

struct WhoAre2Controls : LessonControls {
    static constexpr const char* kPicture = "whoare2"; // replaced by the load, also whoare4's
    WhoAre2Controls(platform::Platform& sys, std::string name);

    // The progress box of the dial-in window.
    platform::Label Label1{Picture1,
                           2400,
                           2820,
                           2925,
                           210,
                           "Dialing....",
                           platform::colours::WindowBackground,
                           platform::colours::WindowText,
                           platform::Alignment::Centre};
};

inline constexpr LessonVariant kWhoAre2{"whoare2", 675, 1860};
inline constexpr LessonVariant kWhoAre4{"whoare4", 660, 1840};

class WhoAre2 final : public LessonScreen<WhoAre2Controls> {
public:
    WhoAre2(app::Screens& screens, platform::Platform& sys, const LessonVariant& v);

    platform::Picture PicBack;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Activate() override;
    Timeline Steps(WhoAre2Controls& c) override;
};

} // namespace tutorial
