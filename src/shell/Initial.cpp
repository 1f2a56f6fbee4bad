/*
 * Puts up a maximised, disabled black window and paints it again whenever the form gets the focus.
 */
#include "shell/Initial.h"

namespace shell {

std::unique_ptr<ui::ControlSet> Initial::createControls() {
    auto c = std::make_unique<ui::ControlSet>(sys(), "initial", platform::colours::Black);
    c->window.maximise();
    c->window.setEnabled(false);
    return c;
}

void Initial::Form_Load() {
    Show();
}

void Initial::Form_GotFocus() {
    Refresh();
}

} // namespace shell
