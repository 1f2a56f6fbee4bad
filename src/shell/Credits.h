#pragma once
// Placeholder screen "credits": replaced by its real screen.

#include "ui/Form.h"

namespace shell {

class Credits final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "credits", platform::colours::Black);
    }
};

} // namespace shell
