#pragma once
// The page on what the service is. Whatever closes it (its return or the tutorial's
// close-all), its unload plays the star sound and switches the main menu's music loop on.

#include "ui/Form.h"

namespace shell {

struct WhatsOrvanta1Controls : ui::ControlSet {
    explicit WhatsOrvanta1Controls(platform::Platform& sys)
        : ControlSet(sys, "whatsorvanta1", platform::colours::WindowBackground) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image1{Picture1, 4140, 5970, 1440, 360}; // return
    ui::Timer Timer1{*this, 100, true};                      // drone loop
};

class WhatsOrvanta1 final : public ui::Screen<WhatsOrvanta1Controls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Image1_Click();
};

} // namespace shell
