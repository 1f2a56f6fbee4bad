#pragma once
// Centring: the screen takes its picture box's size, the picture box moves to 0, 0, and
// the screen is centred on the display (the window lands on the nearest whole pixel; on a
// display smaller than the screen it stands out over the edges, still centred).

namespace platform {
class PictureBox;
}

namespace ui {

class Form;

void CentreForm(Form& form, platform::PictureBox& picture);

} // namespace ui
