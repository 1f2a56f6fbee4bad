#include "shell/Orvanta1.h"

#include "ui/CentreForm.h"

namespace shell {

struct Orvanta1Controls : ui::ControlSet {
    explicit Orvanta1Controls(platform::Platform& sys) : ControlSet(sys, "Orvanta1", platform::colours::Black) {}
    platform::PictureBox Picture1{window, 0, 0, 9600, 7200, false, true, platform::colours::Black};
};

std::unique_ptr<ui::ControlSet> Orvanta1::createControls() {
    auto c = std::make_unique<Orvanta1Controls>(sys());
    c->Picture1.setPicture(BuiltinPicture("Orvanta1"));
    c->Picture1.onClick = [this] { Picture1_Click(); };
    c->Picture1.onKeyDown = [this](int, int) { Picture1_KeyDown(); };
    return c;
}

void Orvanta1::Form_Load() { ui::CentreForm(*this, ui().Picture1); }

void Orvanta1::Picture1_Click() {
    SendMci("Close VidClip");
    Unload();
}

void Orvanta1::Picture1_KeyDown() {
    SendMci("Close VidClip");
    Unload();
}

} // namespace shell
