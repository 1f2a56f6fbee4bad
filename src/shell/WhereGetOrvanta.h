#pragma once
// The page on where to get the service. Its installer button ends the program at once
// (no unload runs, so no star sound); its return closes the page, whose unload plays the
// star sound and switches the main menu's music loop on.

#include "ui/Form.h"

namespace shell {

struct WhereGetOrvantaControls : ui::ControlSet {
    explicit WhereGetOrvantaControls(platform::Platform& sys)
        : ControlSet(sys, "wheregetorvanta", platform::colours::WindowBackground) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image1{Picture1, 4140, 6015, 1455, 285}; // return
    platform::Image Image2{Picture1, 4095, 5490, 1515, 330}; // installer: ends the program
    ui::Timer Timer1{*this, 100, true};                      // drone loop
};

class WhereGetOrvanta final : public ui::Screen<WhereGetOrvantaControls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Image1_Click();
    void Image2_Click();
};

} // namespace shell
