#include "tutorial/Noticeboard.h"

#include "app/Screens.h"

namespace tutorial {

namespace {
using platform::Alignment;
using platform::colours::White;
using platform::colours::WindowBackground;
} // namespace

NoticeboardControls::NoticeboardControls(platform::Platform& sys, std::string name,
                                         const NoticeboardVariant& v)
    : LessonControls(sys, std::move(name), Border::None),
      Label1(Picture1, 2670, 2025, 1200, 195, v.FirstGame, WindowBackground, v.EntryText),
      Label2(Picture1, 2670, 2190, 1155, 165, "Descent 2", WindowBackground, v.EntryText),
      Label3(Picture1, 4110, 2025, 1350, 195, "SPUDNUKEM", WindowBackground, v.EntryText),
      Label4(Picture1, 4110, 2190, 1185, 225, "FRAGMASTER", WindowBackground, v.EntryText),
      // Narrower than its caption: each row of the time column reads NOW.
      Label9(v.TimeColumn ? std::make_unique<platform::Label>(Picture1, 5490, 2025, 450, 360, "NOW NOW",
                                                              White, NoticeboardVariant::kGrey)
                          : nullptr),
      Label6(Picture1, 6450, 2025, 405, 180, "6", WindowBackground, v.EntryText, Alignment::Centre),
      Label7(Picture1, 6480, 2205, 375, 165, "5", WindowBackground, v.EntryText, Alignment::Centre),
      Label5(Picture1, 6915, 2025, 420, 165, "1-10", WindowBackground, v.EntryText),
      Label8(Picture1, 6915, 2205, 420, 210, "1-10", WindowBackground, v.EntryText) {}

Noticeboard::Noticeboard(app::Screens& screens, platform::Platform& sys, const NoticeboardVariant& v)
    : Lesson(screens, sys, v.lesson), variant_(v) {}

std::unique_ptr<LessonControls> Noticeboard::createLessonControls() {
    auto c = std::make_unique<NoticeboardControls>(sys(), name(), variant_);
    c->Picture1.setPicture(BuiltinPicture(NoticeboardControls::kPicture));
    return c;
}

void Noticeboard::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\speech\\nboard.wav", "nboard");
    PlaceLesson();
    if (variant_.ClosesNews3frm) screens().News3frm.Unload();
    // While the screen is still hidden the repaint shows nothing.
    Refresh();
    if (variant_.ShowsItself) Show();
}

Timeline Noticeboard::LessonSteps(LessonControls&) {
    return {
        {1, [this] { SendMci("play nboard from 0"); }},
        // noticeboard ends its lesson here; noticeboard2frm shows choose2 first.
        {44, [this] { ShowNext(); }},
    };
}

void Noticeboard::Form_Unload() {
    ui().Timer1.setEnabled(false);
    SendMci("close nboard");
}

} // namespace tutorial
