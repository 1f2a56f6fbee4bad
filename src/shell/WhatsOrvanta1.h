#pragma once
// Placeholder screen "whatsorvanta1": replaced by its real screen.

#include "ui/Form.h"

namespace shell {

class WhatsOrvanta1 final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "whatsorvanta1", platform::colours::Black);
    }
};

} // namespace shell
