#pragma once
// Placeholder screen "setup": replaced by its real screen.

#include "ui/Form.h"

namespace tutorial {

class Setup final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "setup", platform::colours::Black);
    }
};

} // namespace tutorial
