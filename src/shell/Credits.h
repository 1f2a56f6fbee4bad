#pragma once
// The credits: shown by the main menu's quit button, its load closes the main menu, plays
// the applause to its end while nothing else is handled, closes the backdrop and itself
// and ends the program. The load never returns to the click that showed it.

#include "ui/Form.h"

namespace shell {

struct CreditsControls : ui::ControlSet {
    explicit CreditsControls(platform::Platform& sys)
        : ControlSet(sys, "credits", platform::colours::Black) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true, platform::colours::Black};
};

class Credits final : public ui::Screen<CreditsControls> {
public:
    using Screen::Screen;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace shell
