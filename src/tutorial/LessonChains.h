#pragma once
// The table of lesson chains: for every lesson screen, the tick of its last step and the
// screen that step shows before the screen closes itself (none where the chain ends).
// A lesson button starts a chain at its first screen (TutorialMenu's button table); the
// fast start runs from setup3 through ten screens to lockerRm3. noticeboard2 shows nothing
// at its last step: its unload shows newprop.

#include <array>
#include <string_view>

namespace tutorial {

struct ChainLink {
    std::string_view screen;
    int lastTick;
    std::string_view successor; // empty: the chain ends here
};

inline constexpr std::array<ChainLink, 26> kLessonChains{{
    {"setup", 58, "setup2"},
    {"setup2", 32, ""},
    {"whoare1", 32, "whoare2"},
    {"whoare2", 20, ""},
    {"yourdet", 122, ""},
    {"welcome", 59, "News"},
    {"News", 31, ""},
    {"noticeboard", 44, ""},
    {"choose", 66, ""},
    {"lockerRm3", 175, ""},
    {"noticeboard2", 28, ""},
    {"newprop", 66, ""},
    {"LockerRm2", 126, ""},
    {"ChatArea", 180, ""},
    {"scumbags", 65, ""},
    {"news2", 110, ""},
    {"Help1", 100, ""},
    // The fast start.
    {"setup3", 58, "setup4"},
    {"setup4", 32, "whoare3"},
    {"whoare3", 32, "whoare4"},
    {"whoare4", 20, "yourdet2"},
    {"yourdet2", 122, "welcome2"},
    {"welcome2", 59, "News3frm"},
    {"News3frm", 31, "noticeboard2frm"},
    {"noticeboard2frm", 44, "choose2"},
    {"choose2", 66, "lockerRm3"},
}};

constexpr const ChainLink* FindChainLink(std::string_view screen) {
    for (const ChainLink& l : kLessonChains)
        if (l.screen == screen) return &l;
    return nullptr;
}

} // namespace tutorial
