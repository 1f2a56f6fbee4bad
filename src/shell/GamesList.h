#pragma once
// Placeholder screen "gameslist": replaced by its real screen.

#include "ui/Form.h"

namespace shell {

class GamesList final : public ui::Form {
public:
    using ui::Form::Form;

private:
    std::unique_ptr<ui::ControlSet> createControls() override {
        return std::make_unique<ui::ControlSet>(sys(), "gameslist", platform::colours::Black);
    }
};

} // namespace shell
