#pragma once
// Placeholder screen "setup3": replaced by its real screen.

#include "ui/Form.h"

namespace tutorial {

class Setup3 final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "setup3", platform::colours::Black);
    }
};

} // namespace tutorial
