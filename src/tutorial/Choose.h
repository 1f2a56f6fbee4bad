#pragma once
// Choosing someone else's game proposal on the notice board, choose, and its fast-start
// copy choose2: the explanation plays, the first proposal's game, proposer, skill and slots
// turn yellow one after the other and stay so, the pick is clicked (the timeline waits for
// it), and at tick 66 choose closes itself while choose2 hands over to the locker room.
// The copies carry different list entries (choose2's in grey, with the time column covered)
// and their own placement; the timeline is the same.

#include "tutorial/Lesson.h"

namespace tutorial {

inline constexpr platform::OleColour kListGrey = 0x00808080;

// The labels lie over the first two rows of the notice board's proposals list; the first
// row's are disabled (drawn dimmed) and are the ones that light up.
struct ChooseControls : LessonControls {
    static constexpr const char* kPicture = "choose"; // the notice board
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kBlack = platform::colours::Black;
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    static constexpr platform::OleColour kText = platform::colours::WindowText;
    ChooseControls(platform::Platform& sys, std::string name);

    platform::Label Label1{Picture1, 2655, 2025, 1240, 165, "Duke Nukem 3D", kWhite, kBlack}; // game
    platform::Label Label2{Picture1, 4095, 2025, 1380, 165, "AVATAR", kWhite, kBlack};        // proposer
    platform::Label Label4{Picture1, 6465, 2025, 405, 165, "6", kWhite, kBlack};              // slots
    platform::Label Label3{Picture1, 6900, 2025, 440, 165, "1-10", kWhite, kBlack};           // skill
    platform::Label Label5{Picture1, 2655, 2190, 1245, 195, "Descent2", kWindow, kText};
    platform::Label Label6{Picture1, 4140, 2190, 360, 195, "Rud", kWindow, kText};
    platform::Label Label7{Picture1, 6480, 2190, 390, 165, "7", kWindow, kText};
    platform::Label Label8{Picture1, 6900, 2190, 390, 180, "1-10", kWindow, kText};
};

struct Choose2Controls : LessonControls {
    static constexpr const char* kPicture = "choose2"; // the same notice board
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    Choose2Controls(platform::Platform& sys, std::string name);

    platform::Label Label1{Picture1, 2655, 2025, 1240, 165, "Duke Nukem 3D", kWhite, kListGrey};
    platform::Label Label2{Picture1, 4095, 2025, 1380, 165, "SPUDNUKEM", kWhite, kListGrey};
    // Two rows high and too narrow for both words: one "NOW" a row.
    platform::Label Label9{Picture1, 5490, 2025, 405, 435, "NOW NOW", kWhite, kListGrey};
    platform::Label Label4{Picture1, 6465, 2025, 405, 165, "6", kWhite, kListGrey};
    platform::Label Label3{Picture1, 6900, 2025, 440, 165, "1-10", kWhite, kListGrey};
    platform::Label Label5{Picture1, 2670, 2190, 1185, 180, "Descent2", kWindow, kListGrey};
    platform::Label Label6{Picture1, 4095, 2190, 1200, 195, "FRAGMASTER", kWindow, kListGrey};
    platform::Label Label7{Picture1, 6465, 2220, 390, 195, "5", kWindow, kListGrey};
    platform::Label Label8{Picture1, 6900, 2220, 435, 225, "1-10", kWindow, kListGrey};
};

inline constexpr LessonVariant kChoose{"choose", 670, 1850};
inline constexpr LessonVariant kChoose2{"choose2", 680, 1860};

// C is ChooseControls or Choose2Controls.
template <class C> class ChooseLesson final : public LessonScreen<C> {
public:
    ChooseLesson(app::Screens& screens, platform::Platform& sys, const LessonVariant& v);

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(C& c) override;
};

using Choose = ChooseLesson<ChooseControls>;
using Choose2 = ChooseLesson<Choose2Controls>;

} // namespace tutorial
