#pragma once
// Every caption a label of a lesson screen shows, with the label's design rectangle (twips)
// and the lines the caption breaks into on the display. Most captions stand on one line;
// some lay out list rows, address lines and chat lines by runs of blanks and must wrap
// exactly where the lesson's layout puts its entries. The label font is chosen so that all
// of them hold at once.

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/TextLayout.h"
#include "platform/TextRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace tutorial_test {

struct LessonCaption {
    std::string_view screens; // the screen and its copies, separated by blanks
    std::string_view label;
    int left, top, width, height;
    std::string caption;
    // The lines on the display; empty: the caption on one line.
    std::vector<std::string> lines = {};
    // Only a number of lines where the layout leaves the breaks open.
    int lineCount = 0;
    // Typed a character a tick: every beginning of the caption is shown too.
    bool typed = false;
};

inline std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

inline const std::vector<LessonCaption>& lessonCaptions() {
    static const std::vector<LessonCaption> table = {
        // Set-up: the modem page.
        {"setup setup3", "Label4", 2715, 1470, 3750, 210, "Sportster 28800(Sweden)"},
        {"setup setup3", "Label1", 2700, 2940, 825, 195, "COM2"},
        {"setup setup3", "Label2", 3690, 2970, 2835, 195, "Compatible"},
        {"setup setup3", "Label3", 2700, 3450, 825, 195, "57600"},
        // The game page: the supported games' rows and the installed games' two columns.
        {"setup2 setup4", "Label6", 3525, 975, 2145, 210, "Duke Nukem 3D" + blanks(16), {"Duke Nukem 3D"}},
        {"setup2 setup4",
         "label1",
         3525,
         1170,
         2145,
         1035,
         "EF2000" + blanks(31) + "Nascar",
         {"EF2000", "Nascar"}},
        {"setup2 setup4",
         "Label4",
         2715,
         2655,
         3750,
         1200,
         "EF2000" + blanks(24) + "C:\\EF2000\\EF2000.exe" + blanks(7) + "Nascar" + blanks(25) +
             "C:\\Nascar\\nascar.exe",
         {"EF2000" + blanks(24) + "C:\\EF2000\\EF2000.exe",
          "Nascar" + blanks(25) + "C:\\Nascar\\nascar.exe"}},
        {"setup2 setup4", "Label2", 2715, 3030, 1635, 210, "Duke Nukem 3D"},
        {"setup2 setup4", "Label3", 4335, 3030, 2115, 240, "C:\\DUKE3D\\DUKE3D.EXE"},
        {"setup2 setup4", "Label5", 2745, 4335, 2130, 165, "C:\\DUKE3D\\DUKE3D.EXE"},
        // Who are you, and the dial-in.
        {"whoare1 whoare3", "Label1", 3090, 2265, 1755, 210, "QUARTZLING", {}, 0, true},
        {"whoare2 whoare4", "Label1", 2400, 2820, 2925, 210, "Dialing...."},
        {"whoare2 whoare4", "Label1", 2400, 2820, 2925, 210, "Connecting"},
        // Your details: the address's four parts on four lines, the CV on three.
        {"yourdet yourdet2", "Label1", 1875, 1050, 1800, 195, "QUARTZLING"},
        {"yourdet yourdet2", "Label2", 4035, 1035, 1815, 210, "********", {}, 0, true},
        {"yourdet yourdet2", "Label3", 1890, 1530, 1800, 195, "Tarvo"},
        {"yourdet yourdet2", "Label4", 1875, 2025, 1800, 195, "Selka"},
        {"yourdet",
         "Label5",
         4035,
         1545,
         1800,
         765,
         "4711 Linden Grove" + blanks(12) + "Holmwood" + blanks(14) + "Wexham" + blanks(16) +
             "Northland 5721",
         {"4711 Linden Grove", "Holmwood", "Wexham", "Northland 5721"}},
        {"yourdet2",
         "Label5",
         4035,
         1545,
         1800,
         765,
         "4711 Linden Grove" + blanks(11) + "Holmwood" + blanks(16) + "Wexham" + blanks(18) +
             "Northland 5721",
         {"4711 Linden Grove", "Holmwood", "Wexham", "Northland 5721"}},
        {"yourdet yourdet2", "Label6", 1875, 2595, 2715, 195, "tarvo@ovta.net"},
        {"yourdet yourdet2", "Label9", 1890, 3105, 1800, 195, "01632 960471"},
        {"yourdet yourdet2",
         "Label7",
         2325,
         3570,
         3030,
         585,
         "I'm running EF2000 and Duke3d on a P200 with 32 MB of Ram and a 28800kBps  Sportster.",
         {},
         3},
        // The notice board, its fast-start copy and the proposal lesson's board.
        {"noticeboard noticeboard2", "Label1", 2670, 2025, 1200, 195, "Duke Nukem 3d"},
        {"noticeboard2frm", "Label1", 2670, 2025, 1200, 195, "Duke Nukem 3D"},
        {"noticeboard noticeboard2frm noticeboard2", "Label2", 2670, 2190, 1155, 165, "Descent 2"},
        {"noticeboard noticeboard2frm", "Label3", 4110, 2025, 1350, 195, "SPUDNUKEM"},
        {"noticeboard2", "Label3", 4110, 2025, 1350, 195, "Spud Nukem"},
        {"noticeboard noticeboard2frm", "Label4", 4110, 2190, 1185, 225, "FRAGMASTER"},
        {"noticeboard2", "Label4", 4110, 2190, 1185, 225, "FragMiester"},
        {"noticeboard2frm", "Label9", 5490, 2025, 450, 360, "NOW NOW", {"NOW", "NOW"}},
        {"noticeboard noticeboard2frm noticeboard2", "Label6", 6450, 2025, 405, 180, "6"},
        {"noticeboard noticeboard2frm noticeboard2", "Label7", 6480, 2205, 375, 165, "5"},
        {"noticeboard noticeboard2frm noticeboard2", "Label5", 6915, 2025, 420, 165, "1-10"},
        {"noticeboard noticeboard2frm noticeboard2", "Label8", 6915, 2205, 420, 210, "1-10"},
        // Choosing a proposal.
        {"choose choose2", "Label1", 2655, 2025, 1240, 165, "Duke Nukem 3D"},
        {"choose", "Label2", 4095, 2025, 1380, 165, "AVATAR"},
        {"choose2", "Label2", 4095, 2025, 1380, 165, "SPUDNUKEM"},
        {"choose2", "Label9", 5490, 2025, 405, 435, "NOW NOW", {"NOW", "NOW"}},
        {"choose choose2", "Label4", 6465, 2025, 405, 165, "6"},
        {"choose choose2", "Label3", 6900, 2025, 440, 165, "1-10"},
        {"choose", "Label5", 2655, 2190, 1245, 195, "Descent2"},
        {"choose", "Label6", 4140, 2190, 360, 195, "Rud"},
        {"choose", "Label7", 6480, 2190, 390, 165, "7"},
        {"choose", "Label8", 6900, 2190, 390, 180, "1-10"},
        {"choose2", "Label5", 2670, 2190, 1185, 180, "Descent2"},
        {"choose2", "Label6", 4095, 2190, 1200, 195, "FRAGMASTER"},
        {"choose2", "Label7", 6465, 2220, 390, 195, "5"},
        {"choose2", "Label8", 6900, 2220, 435, 225, "1-10"},
        // The locker room: the two chat columns start their second entries level on line 2.
        {"lockerRm3", "Label8", 3075, 1230, 1410, 195, "Splarg"},
        {"lockerRm3", "Label7", 3075, 1035, 1380, 240, "DNA"},
        {"lockerRm3", "Label6", 3855, 2205, 3435, 495, "Are you ready?"},
        {"lockerRm3",
         "Label6",
         3855,
         2205,
         3435,
         495,
         "Are you ready?" + blanks(45) + "Come on then let's go!",
         {"Are you ready?", "Come on then let's go!"}},
        {"lockerRm3", "Label5", 2415, 2190, 1425, 495, "QUARTZLING"},
        {"lockerRm3",
         "Label5",
         2415,
         2190,
         1425,
         495,
         "QUARTZLING" + blanks(8) + "DNA",
         {"QUARTZLING", "DNA"}},
        {"lockerRm3", "Label4", 4740, 1440, 810, 225, "Lurker"},
        {"lockerRm3", "Label4", 4740, 1440, 810, 225, "Challenger"},
        {"lockerRm3", "Label4", 4740, 1440, 810, 225, "Player"},
        {"lockerRm3", "Label3", 3075, 1440, 1440, 500, "QUARTZLING"},
        {"lockerRm3", "Label2", 4740, 1040, 810, 390, "Proposer    Player", {"Proposer", "Player"}},
        {"lockerRm3", "Label1", 2400, 4110, 3585, 195, "Are you ready?", {}, 0, true},
        // The new-proposal form.
        {"newprop", "Label1", 540, 2010, 1485, 225, "Duke Nukem 3D"},
        {"newprop", "Label2", 2430, 1965, 3195, 225, "(No Club Selected)"},
        {"newprop", "Label3", 560, 2310, 1400, 300, "Big Red Racing"},
        {"newprop", "Label7", 5925, 2760, 450, 225, "22"},
        {"newprop", "Label6", 6735, 2760, 450, 225, "06"},
        {"newprop", "Label5", 5925, 3315, 450, 225, "17"},
        {"newprop", "Label4", 6735, 3360, 450, 225, "02"},
        // The own locker room: the greeting typed with two blanks after "Hello" at one tick.
        {"LockerRm2", "Label11", 3885, 2625, 1875, 240, "Let's Go"},
        {"LockerRm2", "Label10", 2415, 2625, 1410, 240, "QUARTZLING"},
        {"LockerRm2", "Label9", 3855, 2370, 3510, 240, "Ready to rumble?"},
        {"LockerRm2", "Label8", 2400, 2370, 1425, 240, "VEK"},
        {"LockerRm2", "Label7", 3855, 2175, 3510, 1725, "Hello Vek"},
        {"LockerRm2", "Label6", 2400, 2175, 1425, 1710, "QUARTZLING"},
        {"LockerRm2", "Label5", 2370, 4080, 3615, 225, "Hello  ", {"Hello"}},
        {"LockerRm2", "Label5", 2370, 4080, 3615, 225, "Hello Vek", {}, 0, true},
        {"LockerRm2", "Label5", 2370, 4080, 3615, 225, "Let's Go", {}, 0, true},
        {"LockerRm2", "Label4", 4740, 1215, 780, 180, "Lurker"},
        {"LockerRm2", "Label4", 4740, 1215, 780, 180, "Challenger"},
        {"LockerRm2", "Label4", 4740, 1215, 780, 180, "Player"},
        {"LockerRm2", "Label3", 3045, 1230, 1455, 210, "VEK"},
        {"LockerRm2", "Label2", 4740, 1035, 780, 210, "Proposer"},
        {"LockerRm2", "Label1", 3030, 1035, 1470, 195, "QUARTZLING"},
        // The chat rooms.
        {"ChatArea", "Label4", 2475, 2025, 945, 180, "VEK"},
        {"ChatArea", "label1", 3915, 2025, 2820, 180, "(EF2000 ELITE BRIEFING ROOM)"},
        {"ChatArea", "Label2", 2430, 2220, 1455, 210, "Helpdesk01"},
        {"ChatArea", "Label3", 3915, 2220, 2820, 240, "(Any Problems?)"},
    };
    return table;
}

// What is wrong with a caption in that font: the lines it breaks into, and any ink of them
// outside the label's pixel rectangle. Empty when the caption shows as its layout wants.
// widthScale widens or narrows the label, to see how much room a font leaves.
inline std::vector<std::string> captionFaults(const LessonCaption& c, const platform::TextRenderer& font,
                                              double widthScale = 1.0) {
    using platform::Rect;
    const Rect label{0, 0, platform::twipsToPixels(c.width * widthScale), platform::twipsToPixels(c.height)};
    std::vector<std::string> faults;
    const std::vector<std::string> lines = platform::wrapText(c.caption, label.w, font);
    if (c.lineCount > 0) {
        if (static_cast<int>(lines.size()) != c.lineCount)
            faults.push_back(std::to_string(lines.size()) + " lines, not " + std::to_string(c.lineCount));
    } else {
        std::vector<std::string> want = c.lines;
        if (want.empty()) want.push_back(c.caption.substr(0, c.caption.find_last_not_of(' ') + 1));
        if (lines != want) {
            std::string got;
            for (const std::string& l : lines)
                got += (got.empty() ? "[" : " | [") + l + "]";
            faults.push_back("breaks into " + got);
        }
    }
    // Drawn with a margin all round: no ink may fall outside the label.
    constexpr int kMargin = 16;
    const int lh = font.lineHeight();
    platform::Bitmap b(label.w + 2 * kMargin, static_cast<int>(lines.size()) * lh + label.h + 2 * kMargin,
                       0xFFFFFFFF);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = static_cast<int>(i) * lh;
        if (y >= label.h) {
            faults.push_back("line " + std::to_string(i + 1) + " lies below the label");
            break;
        }
        font.drawLine(b, kMargin, kMargin + y, lines[i], 0xFF000000, {0, 0, b.width(), b.height()});
    }
    const Rect inside = label.translated(kMargin, kMargin);
    Rect outside;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != 0xFFFFFFFFu && !inside.contains({x, y}))
                outside = outside.united({x, y, 1, 1});
    if (!outside.empty())
        faults.push_back("clipped: ink at " + std::to_string(outside.x - kMargin) + "," +
                         std::to_string(outside.y - kMargin) + " to " +
                         std::to_string(outside.right() - kMargin) + "," +
                         std::to_string(outside.bottom() - kMargin) + " in a label of " +
                         std::to_string(label.w) + "x" + std::to_string(label.h));
    return faults;
}

} // namespace tutorial_test
