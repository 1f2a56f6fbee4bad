#pragma once
// The start-up screen: its load runs the whole start-up. It lays the black backdrop over
// the display, puts the black panel and its own small window above it, plays the intro
// video inside that window and waits for its end, shows the main menu (whose load shows
// the splash with its greeting) and then closes itself and the panel.

#include "ui/Form.h"

#include <cstdint>
#include <string>

namespace shell {

// The larger of two 16-bit numbers (the second when they are equal).
std::int16_t Max(std::int16_t a, std::int16_t b);

class Orvanta final : public ui::Form {
public:
    using ui::Form::Form;

    // Takes the first word off text and returns it, its blank included; a trailing
    // ".", ",", "?" or "!" of a last word longer than one character goes back to the text.
    static std::string NextWord(std::string& text);

    std::int16_t VidWidth = 0;
    std::int16_t VidHeight = 0;
    std::int16_t VidLeft = 0;
    std::int16_t VidTop = 0;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace shell
