#pragma once
// The lesson screens by name, and closing them all. One table holds every screen that a
// lesson button can start or a lesson can hand over to, and the two information pages
// that cover the main menu, in the order CloseAllLessons closes them, each with the
// screen its last step shows (the chains a lesson button starts). The build checks that
// every successor and every button's first screen is in the table.

#include <string_view>

namespace app {
class Screens;
}
namespace ui {
class Form;
}

namespace tutorial {

// The screen of that name, or null when the table has none.
ui::Form* FindLessonScreen(app::Screens& screens, std::string_view name);

// The screen that the last step of the named screen shows, or empty where its chain ends.
std::string_view LessonSuccessor(std::string_view name);
// The same screen resolved, or null where the chain ends.
ui::Form* NextLessonScreen(app::Screens& screens, std::string_view name);

// The screen lesson button n (1 .. 14) shows.
ui::Form& LessonButtonScreen(app::Screens& screens, int n);

// Closes the 28 screens in table order; closing a closed screen does nothing.
void CloseAllLessons(app::Screens& screens);

} // namespace tutorial
