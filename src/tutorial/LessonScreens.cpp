#include "tutorial/LessonScreens.h"

#include "app/Screens.h"
#include "platform/Display.h"
#include "tutorial/TutorialMenu.h"

#include <algorithm>
#include <array>

namespace tutorial {

namespace {

using Resolve = ui::Form* (*)(app::Screens&);

// Makes a plain function out of a member pointer fixed at compile time. Screens of different
// classes thus share one signature, as long as each converts to ui::Form.
template <auto Member> ui::Form* member(app::Screens& s) {
    return &(s.*Member);
}

struct Entry {
    std::string_view name;
    Resolve screen;
    std::string_view successor; // empty: the chain ends here
};

// In closing order, with the screen each one's last step shows. noticeboard2 comes before
// newprop and shows nothing at its last step: its unload shows newprop. The fast start
// runs from setup3 through ten screens to lockerRm3.
// clang-format off
constexpr std::array<Entry, 28> kEntries{{
    {"setup3",          member<&app::Screens::setup3>,          "setup4"},
    {"setup4",          member<&app::Screens::setup4>,          "whoare3"},
    {"setup2",          member<&app::Screens::setup2>,          ""},
    {"setup",           member<&app::Screens::setup>,           "setup2"},
    {"ChatArea",        member<&app::Screens::ChatArea>,        ""},
    {"choose",          member<&app::Screens::choose>,          ""},
    {"choose2",         member<&app::Screens::choose2>,         "lockerRm3"},
    {"Help1",           member<&app::Screens::Help1>,           ""},
    {"LockerRm2",       member<&app::Screens::LockerRm2>,       ""},
    {"lockerRm3",       member<&app::Screens::lockerRm3>,       ""},
    {"noticeboard2",    member<&app::Screens::noticeboard2>,    ""},
    {"newprop",         member<&app::Screens::newprop>,         ""},
    {"News",            member<&app::Screens::News>,            ""},
    {"news2",           member<&app::Screens::news2>,           ""},
    {"News3frm",        member<&app::Screens::News3frm>,        "noticeboard2frm"},
    {"noticeboard",     member<&app::Screens::noticeboard>,     ""},
    {"noticeboard2frm", member<&app::Screens::noticeboard2frm>, "choose2"},
    {"scumbags",        member<&app::Screens::scumbags>,        ""},
    {"welcome",         member<&app::Screens::welcome>,         "News"},
    {"welcome2",        member<&app::Screens::welcome2>,        "News3frm"},
    {"whatsorvanta1",   member<&app::Screens::whatsorvanta1>,   ""},
    {"wheregetorvanta", member<&app::Screens::wheregetorvanta>, ""},
    {"whoare1",         member<&app::Screens::whoare1>,         "whoare2"},
    {"whoare2",         member<&app::Screens::whoare2>,         ""},
    {"whoare3",         member<&app::Screens::whoare3>,         "whoare4"},
    {"whoare4",         member<&app::Screens::whoare4>,         "yourdet2"},
    {"yourdet",         member<&app::Screens::yourdet>,         ""},
    {"yourdet2",        member<&app::Screens::yourdet2>,        "welcome2"},
}};
// clang-format on

constexpr const Entry* entryNamed(std::string_view name) {
    for (const Entry& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        for (std::size_t j = i + 1; j < kEntries.size(); ++j)
            if (kEntries[i].name == kEntries[j].name) return false;
    return true;
}

static_assert(namesAreUnique());
static_assert(std::ranges::all_of(kEntries, [](const Entry& e) {
    return e.successor.empty() || entryNamed(e.successor);
}));
static_assert(std::ranges::all_of(kLessonButtons,
                                  [](const LessonButton& b) { return entryNamed(b.first) != nullptr; }));

} // namespace

ui::Form* FindLessonScreen(app::Screens& screens, std::string_view name) {
    const Entry* e = entryNamed(name);
    return e ? e->screen(screens) : nullptr;
}

std::string_view LessonSuccessor(std::string_view name) {
    const Entry* e = entryNamed(name);
    return e ? e->successor : std::string_view{};
}

ui::Form* NextLessonScreen(app::Screens& screens, std::string_view name) {
    return FindLessonScreen(screens, LessonSuccessor(name));
}

ui::Form& LessonButtonScreen(app::Screens& screens, int n) {
    return *entryNamed(kLessonButtons[static_cast<std::size_t>(n - 1)].first)->screen(screens);
}

void CloseAllLessons(app::Screens& screens) {
    // noticeboard2's unload shows newprop, which a later entry closes: only the end is seen.
    platform::Display::PresentHold hold(screens.sys.display);
    for (const Entry& e : kEntries)
        e.screen(screens)->Unload();
}

} // namespace tutorial
