#pragma once
// The lesson screens by name, and closing them all. The list holds every screen that a
// lesson button can start or a lesson can hand over to, and the two information pages
// that cover the main menu, in the order CloseAllLessons closes them. A name whose screen
// the program does not have resolves to nothing, so the list and every lookup through it
// stay valid while lessons are still missing.

#include <string_view>

namespace app {
class Screens;
}
namespace ui {
class Form;
}

namespace tutorial {

// The screen of that name, or null while the program has none.
ui::Form* FindLessonScreen(app::Screens& screens, std::string_view name);

// Closes the 28 screens in list order; closing a closed screen does nothing.
void CloseAllLessons(app::Screens& screens);

} // namespace tutorial
