#pragma once
// The news page that follows the code of conduct: News ends the welcome lesson, its
// fast-start copy News3frm hands over to the notice board (noticeboard2frm, whose load
// closes it). The explanation plays, the OK button's target blinks, and the OK click holds
// the page until it has sounded. Its click is "click1", so it never clashes with the welcome
// screen's "click" that is still open while this page loads. The copies differ in their
// placement and in News repainting itself at the end of its load.

#include "tutorial/Lesson.h"

namespace tutorial {

struct NewsControls : LessonControls {
    static constexpr const char* kPicture = "News"; // also News3frm's
    NewsControls(platform::Platform& sys, std::string name);

    platform::Image Image1{Picture1, 3855, 5010, 960, 750}; // over the OK button
};

struct NewsVariant {
    LessonVariant lesson;
    bool RepaintsInLoad;
};

inline constexpr NewsVariant kNews{{"News", 675, 1850}, true};
inline constexpr NewsVariant kNews3frm{{"News3frm", 660, 1850}, false};

class News final : public LessonScreen<NewsControls> {
public:
    News(app::Screens& screens, platform::Platform& sys, const NewsVariant& v);

    platform::Picture PicTarget, PicBlank;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(NewsControls& c) override;

    const bool RepaintsInLoad;
};

} // namespace tutorial
