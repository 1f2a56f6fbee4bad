#pragma once
// The splash: the robot alone on black, at the same place as in the main menu's picture,
// with the hourglass over it; its load plays the spoken greeting to its end.

#include "ui/Form.h"

namespace shell {

struct SplashControls : ui::ControlSet {
    explicit SplashControls(platform::Platform& sys) : ControlSet(sys, "splash", platform::colours::Black) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true, platform::colours::Black};
};

class Splash final : public ui::Screen<SplashControls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace shell
