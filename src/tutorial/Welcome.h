#pragma once
// The welcome lesson's screen, welcome, and its fast-start copy welcome2: the client's
// welcome window with the code of conduct, two speeches, the accept button's target blinks,
// the accept click holds the lesson until it has sounded, and at tick 59 the news page takes
// over (News, or News3frm in the fast start). The copies differ only in their placement.

#include "tutorial/Lesson.h"

namespace tutorial {

struct WelcomeControls : LessonControls {
    static constexpr const char* kPicture = "welcome"; // also welcome2's
    WelcomeControls(platform::Platform& sys, std::string name);

    platform::Image Image1{Picture1, 2565, 4485, 975, 975}; // over the accept button
};

inline constexpr LessonVariant kWelcome{"welcome", 655, 1835};
inline constexpr LessonVariant kWelcome2{"welcome2", 650, 1840};

class Welcome final : public LessonScreen<WelcomeControls> {
public:
    Welcome(app::Screens& screens, platform::Platform& sys, const LessonVariant& v);

    platform::Picture PicTarget, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(WelcomeControls& c) override;
};

} // namespace tutorial
