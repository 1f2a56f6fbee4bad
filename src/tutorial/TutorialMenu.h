#pragma once
// The tutorial menu: a panel with its own 640x480 picture that grows over the main menu in
// fifteen 10 ms ticks with a door sound and then lies exactly over it, every 10 ms placed
// again from the main menu's width. Fourteen lesson buttons down its left edge start the
// lessons (a press closes every running lesson first), light under the mouse and keep a
// pressed picture when chosen; a click on the panel background stops the running lesson;
// the quit button closes the tutorial and gives the main menu its music back.
// The lessons place themselves from this panel's current height and width.

#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tutorial {

struct LessonButton {
    std::string_view name;
    double top;             // twips; every button lies at Left 0, 1695 x 405
    int pictureNumber;      // \res\buts\tbNNrl1.bmp and tbNNdn1.bmp
    std::string_view first; // the screen its click shows, from the table of lesson screens
};

// Buttons 1 .. 14 in panel order, top to bottom.
inline constexpr std::array<LessonButton, 14> kLessonButtons{{
    {"faststartbut", 90, 14, "setup3"},
    {"setupbut", 630, 1, "setup"},
    {"whoarebut", 1080, 2, "whoare1"},
    {"yourdetbut", 1530, 3, "yourdet"},
    {"welcomebut", 1980, 4, "welcome"},
    {"noticebut", 2435, 5, "noticeboard"},
    {"choosebut", 2880, 6, "choose"},
    {"lockerbut", 3330, 7, "lockerRm3"},
    {"proposalbut", 3785, 8, "noticeboard2"},
    {"ownlockerbut", 4230, 9, "LockerRm2"},
    {"chatbut", 4680, 10, "ChatArea"},
    {"friendsbut", 5130, 11, "scumbags"},
    {"newsbut", 5585, 12, "news2"},
    {"helpbut", 6030, 13, "Help1"},
}};

struct TutorialMenuControls : ui::ControlSet {
    explicit TutorialMenuControls(platform::Platform& sys);
    ui::Timer Timer1{*this, 10, true};
    std::vector<std::unique_ptr<platform::Image>> Buttons; // faststartbut .. helpbut at [0] .. [13]
    platform::Image quitbut{window, 8955, 6525, 555, 600};

    platform::Image& button(int n) { return *Buttons[n - 1]; }
};

class TutorialMenu final : public ui::Screen<TutorialMenuControls> {
public:
    using Screen::Screen;

    static constexpr int kButtons = 14;
    static constexpr int kOpenHeight = 7230;

    // Entries 1 .. 14; [0] unused. 1 not chosen, 2 the chosen button.
    int ZoomHeight = 0;
    std::array<std::int16_t, kButtons + 1> ButtonState{};
    std::array<platform::Picture, kButtons + 1> PicRoll, PicDown;
    platform::Picture PicQuitAct, PicBlank;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;

    void Timer1_Timer();
    void Button_MouseDown(int n);
    void Button_Click(int n);
    void Button_MouseMove(int n);
    void quitbut_MouseDown();
    void quitbut_Click();
    void quitbut_MouseMove();
    void Form_Click();
    void Form_MouseMove();
};

} // namespace tutorial
