#include "shell/InstallScrnSaver.h"

#include "shell/InfoPage.h"
#include "shell/MainMenu.h"

#include "platform/Paths.h"
#include "platform/Report.h"

namespace shell {

std::unique_ptr<ui::ControlSet> InstallScrnSaver::createControls() {
    auto c = std::make_unique<InstallScrnSaverControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("installscrnsaver"));
    c->Image1.onClick = [this] { Image1_Click(); };
    c->Image2.onClick = [this] { Image2_Click(); };
    c->Timer1.onTick = [this] { InfoPage::DroneLoop(*this); };
    return c;
}

void InstallScrnSaver::Form_Load() {
    // Refresh only repaints; the page becomes visible through the Show call in the menu's
    // HotSpot_Click.
    InfoPage::Load(*this, ui().Picture1, ui().Timer1, InfoPage::Order::OpenThenTimer,
                   InfoPage::Ending::Refresh);
}

void InstallScrnSaver::Image1_Click() {
    // After Image2_Click the timer is already off and the drone closed, but the menu's music still
    // has to be resumed here.
    ui().Timer1.setEnabled(false);
    SendMci("close drone");
    ResumeMenuSound(*this);
    Unload();
}

void InstallScrnSaver::Image2_Click() {
    ui().Timer1.setEnabled(false);
    SendMci("close drone");
    const std::string path = ResPath("\\res\\ssaver\\setup.exe");
    std::string error;
    if (StartProgram(path, &error)) return;
    const std::string real = platform::realPath(path);
    platform::reportOnce(sys().mci.report(), platform::reportSubject(path),
                         "cannot start the screensaver installer " + real + ": " + error);
    MessageBox("Orvanta", "The screensaver installer could not be started.\n\n" + real + "\n" + error);
}

} // namespace shell
