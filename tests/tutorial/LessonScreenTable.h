#pragma once
// The 26 lesson screens as the lessons lay them out, written down here rather than read from
// the program: each screen's placement constants and whether its picture box has a border,
// and the chains the lesson buttons start (every hand-over tick, and the tick at which the
// last screen closes itself). Screens are reached through the registry's members, so a
// screen the program lacks does not compile.

#include "app/Screens.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace tutorial_test {

struct LessonScreenCase {
    const char* name;
    tutorial::Lesson& (*screen)(app::Screens&);
    int topOff, leftOff;
    bool bordered;
    friend void PrintTo(const LessonScreenCase& c, std::ostream* os) { *os << c.name; }
};

template <auto Member> tutorial::Lesson& member(app::Screens& s) {
    return s.*Member;
}

inline const LessonScreenCase kLessonScreens[] = {
    {"setup", member<&app::Screens::setup>, 640, 1830, true},
    {"setup2", member<&app::Screens::setup2>, 675, 1855, false},
    {"setup3", member<&app::Screens::setup3>, 650, 1830, true},
    {"setup4", member<&app::Screens::setup4>, 665, 1850, false},
    {"whoare1", member<&app::Screens::whoare1>, 675, 1860, false},
    {"whoare2", member<&app::Screens::whoare2>, 675, 1860, false},
    {"whoare3", member<&app::Screens::whoare3>, 660, 1840, false},
    {"whoare4", member<&app::Screens::whoare4>, 660, 1840, false},
    {"yourdet", member<&app::Screens::yourdet>, 665, 1840, true},
    {"yourdet2", member<&app::Screens::yourdet2>, 655, 1830, true},
    {"welcome", member<&app::Screens::welcome>, 655, 1835, true},
    {"welcome2", member<&app::Screens::welcome2>, 650, 1840, true},
    {"News", member<&app::Screens::News>, 675, 1850, false},
    {"News3frm", member<&app::Screens::News3frm>, 660, 1850, false},
    {"noticeboard", member<&app::Screens::noticeboard>, 680, 1860, false},
    {"noticeboard2frm", member<&app::Screens::noticeboard2frm>, 670, 1860, false},
    {"choose", member<&app::Screens::choose>, 670, 1850, false},
    {"choose2", member<&app::Screens::choose2>, 680, 1860, false},
    {"lockerRm3", member<&app::Screens::lockerRm3>, 640, 1830, false},
    {"noticeboard2", member<&app::Screens::noticeboard2>, 680, 1860, false},
    {"newprop", member<&app::Screens::newprop>, 655, 1830, true},
    {"LockerRm2", member<&app::Screens::LockerRm2>, 660, 1835, true},
    {"ChatArea", member<&app::Screens::ChatArea>, 675, 1860, false},
    {"scumbags", member<&app::Screens::scumbags>, 675, 1860, false},
    {"news2", member<&app::Screens::news2>, 675, 1860, false},
    {"Help1", member<&app::Screens::Help1>, 675, 1860, false},
};

// The screen of that name, or null when no lesson screen has it.
inline tutorial::Lesson* lessonScreen(app::Screens& s, std::string_view name) {
    for (const LessonScreenCase& c : kLessonScreens)
        if (c.name == name) return &c.screen(s);
    return nullptr;
}

// A chain: the button that starts it, then each screen in turn with the tick of its last
// step (where it shows the next screen, or closes itself at the chain's end).
struct ChainCase {
    const char* button;
    int n;
    std::vector<std::pair<const char*, int>> screens;
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.button; }
};

inline const std::vector<ChainCase>& lessonChains() {
    static const std::vector<ChainCase> chains{
        {"faststartbut",
         1,
         {{"setup3", 58},
          {"setup4", 32},
          {"whoare3", 32},
          {"whoare4", 20},
          {"yourdet2", 122},
          {"welcome2", 59},
          {"News3frm", 31},
          {"noticeboard2frm", 44},
          {"choose2", 66},
          {"lockerRm3", 175}}},
        {"setupbut", 2, {{"setup", 58}, {"setup2", 32}}},
        {"whoarebut", 3, {{"whoare1", 32}, {"whoare2", 20}}},
        {"yourdetbut", 4, {{"yourdet", 122}}},
        {"welcomebut", 5, {{"welcome", 59}, {"News", 31}}},
        {"noticebut", 6, {{"noticeboard", 44}}},
        {"choosebut", 7, {{"choose", 66}}},
        {"lockerbut", 8, {{"lockerRm3", 175}}},
        // noticeboard2 closes itself at 28 and its unload shows newprop.
        {"proposalbut", 9, {{"noticeboard2", 28}, {"newprop", 66}}},
        {"ownlockerbut", 10, {{"LockerRm2", 126}}},
        {"chatbut", 11, {{"ChatArea", 180}}},
        {"friendsbut", 12, {{"scumbags", 65}}},
        {"newsbut", 13, {{"news2", 110}}},
        {"helpbut", 14, {{"Help1", 100}}},
    };
    return chains;
}

} // namespace tutorial_test
