#pragma once
// Placeholder screen "costs1": replaced by its real screen.

#include "ui/Form.h"

namespace shell {

class Costs1 final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "costs1", platform::colours::Black);
    }
};

} // namespace shell
