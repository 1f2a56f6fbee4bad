#include "tutorial/TutorialMenu.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "shell/MainMenu.h"
#include "tutorial/LessonScreens.h"

#include <cstdio>

namespace tutorial {

namespace {
constexpr int kZoomStep = 500;
constexpr int kLastGrowingHeight = 7000;

std::string buttonPicture(int number, const char* kind) {
    char name[32];
    std::snprintf(name, sizeof name, "\\res\\buts\\tb%02d%s1.bmp", number, kind);
    return name;
}
} // namespace

TutorialMenuControls::TutorialMenuControls(platform::Platform& sys)
    : ControlSet(sys, "TutorialMenu", platform::colours::Black) {
    window.setBounds(-15, 1605, 9585, 6945);
    for (const LessonButton& b : kLessonButtons)
        Buttons.push_back(std::make_unique<platform::Image>(window, 0, b.top, 1695, 405));
}

std::unique_ptr<ui::ControlSet> TutorialMenu::createControls() {
    auto c = std::make_unique<TutorialMenuControls>(sys());
    c->window.setPicture(BuiltinPicture("TutorialMenu"));
    c->window.onClick = [this] { Form_Click(); };
    c->window.onMouseMove = [this](const platform::MouseArgs&) { Form_MouseMove(); };
    for (int n = 1; n <= kButtons; ++n) {
        platform::Image& b = c->button(n);
        b.onMouseDown = [this, n](const platform::MouseArgs&) { Button_MouseDown(n); };
        b.onClick = [this, n] { Button_Click(n); };
        b.onMouseMove = [this, n](const platform::MouseArgs&) { Button_MouseMove(n); };
    }
    c->quitbut.onMouseDown = [this](const platform::MouseArgs&) { quitbut_MouseDown(); };
    c->quitbut.onClick = [this] { quitbut_Click(); };
    c->quitbut.onMouseMove = [this](const platform::MouseArgs&) { quitbut_MouseMove(); };
    c->Timer1.onTick = [this] { Timer1_Timer(); };
    return c;
}

void TutorialMenu::Form_Load() {
    SendMci("open " + media::quoted(ResPath("\\res\\wav\\doorsht.wav")) + " alias zoom");
    setHeight(0);
    screens().mainmenu.setMousePointer(platform::pointers::Default);
    for (int n = 1; n <= kButtons; ++n)
        ButtonState[n] = 1;
    PicQuitAct = LoadPicture(ResPath("\\res\\buts\\Quitact.bmp"));
    for (int n = 1; n <= kButtons; ++n)
        PicRoll[n] = LoadPicture(ResPath(buttonPicture(kLessonButtons[n - 1].pictureNumber, "rl")));
    for (int n = 1; n <= kButtons; ++n)
        PicDown[n] = LoadPicture(ResPath(buttonPicture(kLessonButtons[n - 1].pictureNumber, "dn")));
    PicBlank = LoadPicture("");
}

void TutorialMenu::Form_Unload() {
    shell::ResumeMenuSound(*this, true);
}

void TutorialMenu::Timer1_Timer() {
    setLeft((ScreenWidth() - screens().mainmenu.Width()) / 2);
    // Past the last growing height the value no longer matters, so it stops there and
    // can never come round to a growing height again.
    if (ZoomHeight <= kLastGrowingHeight) ZoomHeight += kZoomStep;
    if (ZoomHeight == kZoomStep) SendMci("play zoom from 0");
    if (ZoomHeight <= kLastGrowingHeight) {
        setHeight(ZoomHeight);
        setTop((ScreenHeight() - ZoomHeight) / 2);
        Refresh();
        return;
    }
    SendMci("close zoom");
    setHeight(kOpenHeight);
    setTop((ScreenHeight() - kOpenHeight) / 2);
}

void TutorialMenu::Button_MouseDown(int) {
    CloseAllLessons(screens());
}

void TutorialMenu::Button_Click(int n) {
    PlayClick();
    for (int m = 1; m <= kButtons; ++m)
        ButtonState[m] = m == n ? 2 : 1;
    ui().button(n).setPicture(PicDown[n]);
    LessonButtonScreen(screens(), n).Show();
}

void TutorialMenu::Button_MouseMove(int n) {
    for (int m = 1; m <= kButtons; ++m) {
        if (ButtonState[m] == 2) continue;
        ui().button(m).setPicture(m == n ? PicRoll[n] : PicBlank);
    }
}

void TutorialMenu::quitbut_MouseDown() {
    CloseAllLessons(screens());
}

void TutorialMenu::quitbut_Click() {
    PlayClick();
    CloseAllLessons(screens());
    ZoomHeight = 0;
    Unload();
}

void TutorialMenu::quitbut_MouseMove() {
    ui().quitbut.setPicture(PicQuitAct);
}

void TutorialMenu::Form_Click() {
    CloseAllLessons(screens());
    for (int n = 1; n <= kButtons; ++n)
        ButtonState[n] = 1;
}

void TutorialMenu::Form_MouseMove() {
    for (int n = 1; n <= kButtons; ++n)
        if (ButtonState[n] != 2) ui().button(n).setPicture(PicBlank);
    ui().quitbut.setPicture(PicBlank);
}

} // namespace tutorial
