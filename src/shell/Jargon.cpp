/*
 * Keeps two pictures in memory for the tabs to swap into picture1, while Timer1 loops the drone
 * until the return is clicked.
 */
#include "shell/Jargon.h"

#include "shell/InfoPage.h"
#include "shell/MainMenu.h"
#include "ui/CentreForm.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Jargon::createControls() {
    auto c = std::make_unique<JargonControls>(sys());
    c->picture1.setPicture(BuiltinPicture("jargon"));
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Image2.onClick = [this] { Image2_Click(); };
    c->Image3.onClick = [this] { Image3_Click(); };
    c->Timer1.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

// Neither shows nor repaints: the main menu's show makes the page visible.
void Jargon::Form_Load() {
    // Timer and drone follow the TimerThenOpen order of InfoPage::Load, but the page is centred
    // first.
    ui::CentreForm(*this, ui().picture1);
    // Both pictures are read here, so a tab click only has to set one and repaint.
    PicTerms = LoadPicture(ResPath("\\res\\menu\\jargn21.bmp"));
    PicIcons = LoadPicture(ResPath("\\res\\menu\\jargon.bmp"));
    ui().Timer1.setEnabled(true);
    InfoPage::OpenDrone(*this);
    SendMci("play drone from 0");
}

void Jargon::Image1_Click() {
    ui().picture1.setPicture(PicIcons);
    Refresh();
}

void Jargon::Image2_Click() {
    ui().picture1.setPicture(PicTerms);
    Refresh();
}

void Jargon::Image3_Click() {
    ui().Timer1.setEnabled(false);
    SendMci("close drone");
    ResumeMenuSound(*this);
    Unload();
}

} // namespace shell
