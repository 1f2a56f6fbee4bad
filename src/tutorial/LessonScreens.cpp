#include "tutorial/LessonScreens.h"

#include "app/Screens.h"
#include "platform/Display.h"

#include <array>

namespace tutorial {

namespace {

using Resolve = ui::Form* (*)(app::Screens&);

template <auto Member> ui::Form* member(app::Screens& s) {
    return &(s.*Member);
}

struct Entry {
    std::string_view name;
    Resolve screen; // null: not in the program yet
};

// In closing order: noticeboard2 before newprop, which its unload shows. A lesson screen
// joins by becoming a member of app::Screens and taking the place of its null here.
const std::array<Entry, 28> kEntries{{
    {"setup3", member<&app::Screens::setup3>},
    {"setup4", member<&app::Screens::setup4>},
    {"setup2", member<&app::Screens::setup2>},
    {"setup", member<&app::Screens::setup>},
    {"ChatArea", member<&app::Screens::ChatArea>},
    {"choose", member<&app::Screens::choose>},
    {"choose2", member<&app::Screens::choose2>},
    {"Help1", member<&app::Screens::Help1>},
    {"LockerRm2", member<&app::Screens::LockerRm2>},
    {"lockerRm3", member<&app::Screens::lockerRm3>},
    {"noticeboard2", member<&app::Screens::noticeboard2>},
    {"newprop", member<&app::Screens::newprop>},
    {"News", member<&app::Screens::News>},
    {"news2", member<&app::Screens::news2>},
    {"News3frm", member<&app::Screens::News3frm>},
    {"noticeboard", member<&app::Screens::noticeboard>},
    {"noticeboard2frm", member<&app::Screens::noticeboard2frm>},
    {"scumbags", member<&app::Screens::scumbags>},
    {"welcome", member<&app::Screens::welcome>},
    {"welcome2", member<&app::Screens::welcome2>},
    {"whatsorvanta1", member<&app::Screens::whatsorvanta1>},
    {"wheregetorvanta", member<&app::Screens::wheregetorvanta>},
    {"whoare1", member<&app::Screens::whoare1>},
    {"whoare2", member<&app::Screens::whoare2>},
    {"whoare3", member<&app::Screens::whoare3>},
    {"whoare4", member<&app::Screens::whoare4>},
    {"yourdet", member<&app::Screens::yourdet>},
    {"yourdet2", member<&app::Screens::yourdet2>},
}};

} // namespace

ui::Form* FindLessonScreen(app::Screens& screens, std::string_view name) {
    for (const Entry& e : kEntries)
        if (e.name == name) return e.screen ? e.screen(screens) : nullptr;
    return nullptr;
}

void CloseAllLessons(app::Screens& screens) {
    // noticeboard2's unload shows newprop, which a later entry closes: only the end is seen.
    platform::Display::PresentHold hold(screens.sys.display);
    for (const Entry& e : kEntries)
        if (e.screen) e.screen(screens)->Unload();
}

} // namespace tutorial
