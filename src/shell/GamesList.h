#pragma once
// The games page: the common page frame with a 91-frame title animation on the dark
// ellipse of its picture. The frames are read afresh at every opening, before the drone
// starts; the frame counter is kept across openings, so the animation goes on from the
// frame after the one shown last. The load also takes back the hourglass that the main
// menu's press on its games hot spot set.

#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <string>

namespace shell {

struct GamesListControls : ui::ControlSet {
    explicit GamesListControls(platform::Platform& sys)
        : ControlSet(sys, "gameslist", platform::colours::WindowBackground) {
        Image2.setEnabled(false); // shows the animation only; its events go to the page beneath
    }
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image2{Picture1, 2480, 2785, 2610, 1170}; // title animation
    platform::Image Image1{Picture1, 4110, 5595, 1485, 1110}; // return
    ui::Timer Timer1{*this, 50, true};                        // title animation
    ui::Timer Timer2{*this, 100, true};                       // drone loop
};

class GamesList final : public ui::Screen<GamesListControls> {
public:
    using Screen::Screen;

    static constexpr int kTitleFrames = 91;
    std::array<platform::Picture, kTitleFrames + 1> TitlePics; // 1..91; [0] unused
    std::int16_t FrameIndex = 0;
    std::string PicPath;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Timer1_Timer();
    void Image1_Click();
};

} // namespace shell
