/*
 * Fills the panel with its built-in picture, centres it at load, and routes both a click and a key
 * into one handler that ends the video and unloads the screen.
 */
#include "shell/Orvanta1.h"

#include "ui/CentreForm.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Orvanta1::createControls() {
    auto c = std::make_unique<Orvanta1Controls>(sys());
    c->Picture1.setPicture(BuiltinPicture("Orvanta1"));
    c->Picture1.onClick = [this] { Picture1_Click(); };
    c->Picture1.onKeyDown = [this](int, int) { Picture1_KeyDown(); };
    return c;
}

void Orvanta1::Form_Load() {
    ui::CentreForm(*this, ui().Picture1);
}

void Orvanta1::Picture1_Click() {
    // VidClip is an alias opened elsewhere; it is closed before this screen goes.
    SendMci("Close VidClip");
    Unload();
}

// A key does what a click does.
void Orvanta1::Picture1_KeyDown() {
    Picture1_Click();
}

} // namespace shell
