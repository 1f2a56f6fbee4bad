/*
 * Loads the title frames, then runs two timers side by side: Timer1 steps the animation in Image2
 * and Timer2 keeps the drone looping.
 */
#include "shell/GamesList.h"

#include "app/Screens.h"
#include "shell/InfoPage.h"
#include "shell/MainMenu.h"
#include "shell/PictureSeries.h"
#include "ui/CentreForm.h"

namespace shell {

std::unique_ptr<ui::ControlSet> GamesList::createControls() {
    auto c = std::make_unique<GamesListControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("gameslist"));
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Timer1.onTick = [this] { Timer1_Timer(); };
    c->Timer2.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

void GamesList::Form_Load() {
    InfoPage::OpenDrone(*this);
    ui::CentreForm(*this, ui().Picture1);
    for (int n = 1; n <= kTitleFrames; ++n) {
        // File numbers and array indexes are the same: gtits1.bmp goes to [1] and gtits91.bmp to
        // [91], the last slot.
        PicPath = ResPath("\\res\\gameani\\gtits" + std::to_string(n) + ".bmp");
        TitlePics[static_cast<std::size_t>(n)] = LoadPicture(PicPath);
    }
    ui().Timer2.setEnabled(true);
    SendMci("play drone from 0");
    Show();
    screens().mainmenu.setMousePointer(platform::pointers::Arrow);
    ui().Timer1.setEnabled(true);
    ui().Timer2.setEnabled(true);
}

void GamesList::Timer1_Timer() {
    AnimateSeries(TitlePics, FrameIndex, ui().Image2);
}

void GamesList::Image1_Click() {
    // Both timers stop before the drone is closed and the page unloaded, so no tick works on
    // either afterwards.
    ui().Timer1.setEnabled(false);
    ui().Timer2.setEnabled(false);
    SendMci("close drone");
    ResumeMenuSound(*this);
    Unload();
}

} // namespace shell
