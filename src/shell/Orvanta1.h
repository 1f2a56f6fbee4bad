#pragma once
// The black panel: a 640x480 black picture centred above the backdrop during the start-up.
// A click or a key on it closes the intro video and the panel; given during the video it
// is handled later, in the main menu's pass of pending events.

#include "ui/Form.h"

namespace shell {

struct Orvanta1Controls : ui::ControlSet {
    explicit Orvanta1Controls(platform::Platform& sys)
        : ControlSet(sys, "Orvanta1", platform::colours::Black) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true, platform::colours::Black};
};

class Orvanta1 final : public ui::Screen<Orvanta1Controls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Picture1_Click();
    void Picture1_KeyDown();
};

} // namespace shell
