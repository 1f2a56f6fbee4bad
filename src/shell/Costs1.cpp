/*
 * Wires up the page and its split return: Load starts the drone and its loop timer, the press ends
 * both, and the click reopens the menu's music.
 */
#include "shell/Costs1.h"

#include "shell/InfoPage.h"
#include "shell/MainMenu.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Costs1::createControls() {
    auto c = std::make_unique<Costs1Controls>(sys());
    c->Picture1.setPicture(BuiltinPicture("costs1"));
    c->Image1.onMouseDown = [this](const platform::MouseArgs&) { Image1_MouseDown(); };
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Timer1.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

void Costs1::Form_Load() {
    InfoPage::Load(*this, ui().Picture1, ui().Timer1, InfoPage::Order::OpenThenTimer, InfoPage::Ending::Show);
}

void Costs1::Image1_MouseDown() {
    // Once the timer is off, no DroneLoop tick can touch the alias closed next.
    ui().Timer1.setEnabled(false);
    SendMci("close drone");
}

void Costs1::Image1_Click() {
    ResumeMenuSound(*this);
    Unload();
}

} // namespace shell
