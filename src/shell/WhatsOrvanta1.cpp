/*
 * Wires the page to the shared InfoPage routines: load, drone tick and star sound are handed to
 * them, while the return click closes the drone, resumes the menu sound and unloads, which runs
 * Form_Unload.
 */
#include "shell/WhatsOrvanta1.h"

#include "shell/InfoPage.h"
#include "shell/MainMenu.h"

namespace shell {

std::unique_ptr<ui::ControlSet> WhatsOrvanta1::createControls() {
    auto c = std::make_unique<WhatsOrvanta1Controls>(sys());
    c->Picture1.setPicture(BuiltinPicture("whatsorvanta1"));
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Timer1.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

void WhatsOrvanta1::Form_Load() {
    InfoPage::Load(*this, ui().Picture1, ui().Timer1, InfoPage::Order::TimerThenOpen, InfoPage::Ending::Show);
}

void WhatsOrvanta1::Form_Unload() {
    InfoPage::StarSound(*this);
}

void WhatsOrvanta1::Image1_Click() {
    SendMci("close drone");
    // Stops the ticks so that DroneLoop is not called again once the drone alias is closed.
    ui().Timer1.setEnabled(false);
    ResumeMenuSound(*this);
    Unload();
}

} // namespace shell
