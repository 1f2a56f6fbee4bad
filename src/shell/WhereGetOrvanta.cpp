/*
 * Hands load, drone tick and star sound to the shared InfoPage routines, and gives the page two
 * ways out. Both close the drone first; the return then resumes the menu sound and unloads, the
 * installer button ends the program.
 */
#include "shell/WhereGetOrvanta.h"

#include "shell/InfoPage.h"
#include "shell/MainMenu.h"

namespace shell {

std::unique_ptr<ui::ControlSet> WhereGetOrvanta::createControls() {
    auto c = std::make_unique<WhereGetOrvantaControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("wheregetorvanta"));
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Image2.onClick = [this] { Image2_Click(); };
    c->Timer1.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

void WhereGetOrvanta::Form_Load() {
    // The opening order and the ending are both different from those WhatsOrvanta1 passes.
    InfoPage::Load(*this, ui().Picture1, ui().Timer1, InfoPage::Order::OpenThenTimer,
                   InfoPage::Ending::Refresh);
}

void WhereGetOrvanta::Form_Unload() {
    InfoPage::StarSound(*this);
}

// Timer1 stops with the page.
void WhereGetOrvanta::Image1_Click() {
    SendMci("close drone");
    ResumeMenuSound(*this);
    Unload();
}

void WhereGetOrvanta::Image2_Click() {
    SendMci("close drone");
    End();
}

} // namespace shell
