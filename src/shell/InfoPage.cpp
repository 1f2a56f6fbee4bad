#include "shell/InfoPage.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "media/SoundLoop.h"
#include "shell/MainMenu.h"
#include "ui/CentreForm.h"

namespace shell {

namespace {
const media::SoundLoop kDrone{"drone", "\\res\\wav\\drone.wav", 4730, media::LoopMode::ReplayAtOnce};
}

void InfoPage::Load(ui::Form& page, platform::PictureBox& picture, platform::Timer& loopTimer, Order order,
                    Ending ending) {
    // The order only decides whether the loop timer is already on while the drone is being opened;
    // the play command follows in both cases.
    if (order == Order::OpenThenTimer) {
        OpenDrone(page);
        loopTimer.setEnabled(true);
    } else {
        loopTimer.setEnabled(true);
        OpenDrone(page);
    }
    page.SendMci("play drone from 0");
    ui::CentreForm(page, picture);
    if (ending == Ending::Show)
        page.Show();
    else
        page.Refresh();
}

void InfoPage::OpenDrone(ui::Form& page) {
    page.OpenSoundLoop(kDrone);
}

void InfoPage::DroneLoop(ui::Form& page) {
    page.SoundLoopTick(kDrone);
}

void InfoPage::StarSound(ui::Form& page) {
    page.SendMci("open " + media::quoted(page.ResPath("\\res\\wav\\star.wav")) + " alias wavfile");
    page.SendMci("play wavfile");
    // The star sound plays without waiting, and the menu's music timer is on again while it
    // sounds.
    page.screens().mainmenu.Timer8().setEnabled(true);
}

} // namespace shell
