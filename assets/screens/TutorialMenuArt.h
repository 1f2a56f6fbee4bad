#pragma once
// The tutorial menu's 640x480 picture and where its parts lie (pixels of the picture): the
// fourteen lesson buttons down the left, the quit button, the display area the lessons cover.
// The renderer draws the whole panel with at most one button lit or pushed in, so that the
// roll-over and pressed pictures are cut from the same drawing as the panel.

#include "gen/Image.h"

#include <string>

namespace screens {

namespace tutor {
inline constexpr int kLessonButtons = 14;
inline constexpr int kButtonW = 113, kButtonH = 27;     // 1695 x 405 twips
inline constexpr gen::Rect kQuit{597, 435, 37, 40};     // quitbut
inline constexpr gen::Rect kDisplay{123, 44, 512, 384}; // where the lessons place themselves

// Button n (1 = fast start ... 14 = help), in panel order.
gen::Rect buttonRect(int n);
std::string buttonCaption(int n);
// The number in the button's picture files: the fast start is 14, the others n - 1.
int buttonFileNumber(int n);
} // namespace tutor

enum class LessonButtonLook { Plain, Lit, Pressed };

struct TutorialMenuState {
    int button = 0; // 1..14: the button drawn in `look`; 0: all plain
    LessonButtonLook look = LessonButtonLook::Plain;
};

gen::RgbImage renderTutorialMenu(const TutorialMenuState& state);

} // namespace screens
