/*
 * Shows the centred picture, then plays the greeting from inside the load, so whoever loads this
 * screen gets control back only when the speech has ended.
 */
#include "shell/Splash.h"

#include "media/Media.h"
#include "ui/CentreForm.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Splash::createControls() {
    auto c = std::make_unique<SplashControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("splash"));
    c->Picture1.setMousePointer(platform::pointers::Hourglass);
    return c;
}

void Splash::Form_Load() {
    ui::CentreForm(*this, ui().Picture1);
    // Must come before the greeting: the play with "wait" blocks, and the picture would otherwise
    // stay hidden meanwhile.
    Show();
    SendMci("Open " + media::quoted(ResPath("\\res\\speech\\swg.wav")) + " alias hello");
    SendMci("play hello from 0 wait");
}

void Splash::Form_Unload() {
    SendMci("close hello");
}

} // namespace shell
