/*
 * Runs the whole ending of the program inside Form_Load, with each step in a fixed order up to
 * End.
 */
#include "shell/Credits.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "ui/CentreForm.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Credits::createControls() {
    auto c = std::make_unique<CreditsControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("credits"));
    return c;
}

void Credits::Form_Load() {
    auto& s = screens();
    ui::CentreForm(*this, ui().Picture1);
    SendMci("Open " + media::quoted(ResPath("\\res\\wav\\credwav.wav")) + " alias clap");
    Show();
    SendMci("close click");
    s.mainmenu.Unload();
    // The word wait holds the load here, so the remaining unloads come after the applause.
    SendMci("play clap from 0 wait");
    SendMci("close clap");
    s.initial.Unload();
    Unload();
    End();
}

void Credits::Form_Unload() {
    SendMci("close clap");
}

} // namespace shell
