#pragma once
// The page on installing the service's screensaver. Its installer button silences the
// page and starts the installer from the media folder as a program of its own, without
// waiting for it; each click starts it again. When it cannot be started the user is told
// so in one message box and the page stays, silent, with its return working.

#include "ui/Form.h"

namespace shell {

struct InstallScrnSaverControls : ui::ControlSet {
    explicit InstallScrnSaverControls(platform::Platform& sys)
        : ControlSet(sys, "installscrnsaver", platform::colours::WindowBackground) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image1{Picture1, 4155, 6045, 1395, 225}; // return
    platform::Image Image2{Picture1, 4140, 5505, 1455, 345}; // installer
    ui::Timer Timer1{*this, 100, true};                      // drone loop
};

class InstallScrnSaver final : public ui::Screen<InstallScrnSaverControls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Image1_Click();
    void Image2_Click();
};

} // namespace shell
