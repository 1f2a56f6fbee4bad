#pragma once
// The page on what the service costs. Its return is split: the press stops the drone at
// once, and only the click gives the main menu its music back and closes the page, so a
// press released elsewhere leaves the page open and silent.

#include "ui/Form.h"

namespace shell {

struct Costs1Controls : ui::ControlSet {
    explicit Costs1Controls(platform::Platform& sys)
        : ControlSet(sys, "costs1", platform::colours::WindowBackground) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image1{Picture1, 4110, 5955, 1515, 390}; // return
    ui::Timer Timer1{*this, 100, true};                      // drone loop
};

class Costs1 final : public ui::Screen<Costs1Controls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Image1_MouseDown();
    void Image1_Click();
};

} // namespace shell
