/*
 * Fits a form to its picture, then centres it by halving the space left on the display.
 */
#include "ui/CentreForm.h"

#include "ui/Form.h"

namespace ui {

void CentreForm(Form& form, platform::PictureBox& picture) {
    form.setHeight(picture.height());
    form.setWidth(picture.width());
    picture.move(0, 0);
    // Reads the form's new size, so the sizing above must come first.
    form.setTop((form.ScreenHeight() - form.Height()) / 2);
    form.setLeft((form.ScreenWidth() - form.Width()) / 2);
}

} // namespace ui
