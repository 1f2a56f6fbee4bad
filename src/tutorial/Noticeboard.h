#pragma once
// The notice-board lesson's screen, noticeboard, and its fast-start copy noticeboard2frm:
// the client's list of game proposals with two proposals filled in by labels over the first
// two rows, while the explanation plays; nothing blinks and nothing is clicked. At tick 44
// noticeboard ends its lesson and noticeboard2frm hands over to choose2. The copies differ in
// the board's entries (the fast start's are grey and cover the time column too), in their
// placement, and in their load: noticeboard2frm closes the news page before it shows itself,
// noticeboard leaves the showing to the lesson button.

#include "tutorial/Lesson.h"

#include <memory>

namespace tutorial {

struct NoticeboardVariant {
    static constexpr platform::OleColour kGrey = 0x00808080;
    LessonVariant lesson;
    const char* FirstGame; // the game of the first proposal, as the board spells it
    platform::OleColour EntryText;
    bool TimeColumn;     // Label9 covers the painted times of both rows
    bool ClosesNews3frm; // in its load
    bool ShowsItself;    // at the end of its load
};

inline constexpr NoticeboardVariant kNoticeboard{.lesson = {"noticeboard", 680, 1860},
                                                 .FirstGame = "Duke Nukem 3d",
                                                 .EntryText = platform::colours::Black,
                                                 .TimeColumn = false,
                                                 .ClosesNews3frm = false,
                                                 .ShowsItself = false};
inline constexpr NoticeboardVariant kNoticeboard2frm{.lesson = {"noticeboard2frm", 670, 1860},
                                                     .FirstGame = "Duke Nukem 3D",
                                                     .EntryText = NoticeboardVariant::kGrey,
                                                     .TimeColumn = true,
                                                     .ClosesNews3frm = true,
                                                     .ShowsItself = true};

struct NoticeboardControls : LessonControls {
    static constexpr const char* kPicture = "noticeboard"; // also noticeboard2frm's
    NoticeboardControls(platform::Platform& sys, std::string name, const NoticeboardVariant& v);

    // Over the cells of the list's first two rows, in design order.
    platform::Label Label1;                  // game, row 1
    platform::Label Label2;                  // game, row 2
    platform::Label Label3;                  // proposer, row 1
    platform::Label Label4;                  // proposer, row 2
    std::unique_ptr<platform::Label> Label9; // time, both rows; only on the fast start's board
    platform::Label Label6;                  // slots, row 1
    platform::Label Label7;                  // slots, row 2
    platform::Label Label5;                  // skill, row 1
    platform::Label Label8;                  // skill, row 2
};

class Noticeboard final : public Lesson {
public:
    Noticeboard(app::Screens& screens, platform::Platform& sys, const NoticeboardVariant& v);
    NoticeboardControls& ui() { return static_cast<NoticeboardControls&>(controls()); }

private:
    std::unique_ptr<LessonControls> createLessonControls() override;
    Timeline LessonSteps(LessonControls& c) override;
    void Form_Load() override;
    void Form_Unload() override;

    const NoticeboardVariant& variant_;
};

} // namespace tutorial
