#pragma once
// The black backdrop: maximised over the whole display and disabled, so it takes no mouse
// or key input. It lies beneath every other screen from the first step of the start-up
// until the credits close it.

#include "ui/Form.h"

namespace shell {

class Initial final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_GotFocus() override;
};

} // namespace shell
