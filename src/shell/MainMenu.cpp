#include "shell/MainMenu.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "media/SoundLoop.h"
#include "ui/CentreForm.h"

namespace shell {

namespace {

const media::SoundLoop kBackground{"backwav", "\\res\\wav\\start.wav", 43900, media::LoopMode::PlayAtZero};

// The roll-over rule of each hot spot: the images it clears (bit i = Image(i+1)), and the
// series timer it runs (1..7, 0 none); every other series timer is switched off, except
// by the quit rule, which switches none.
struct RollOver {
    unsigned clears;
    int timerOn;
    bool switchesTimers;
};

constexpr unsigned images(std::initializer_list<int> list) {
    unsigned m = 0;
    for (int i : list)
        m |= 1u << (i - 1);
    return m;
}

constexpr unsigned kAllButImage10 = images({1, 2, 3, 4, 5, 6, 7, 8, 9});

const std::array<RollOver, 10> kRollOvers{{
    {kAllButImage10 & ~images({1}), 1, true},
    {kAllButImage10 & ~images({2}), 2, true},
    {kAllButImage10 & ~images({3}), 3, true},
    {kAllButImage10 & ~images({4}), 4, true},
    {kAllButImage10 & ~images({5}), 5, true},
    {kAllButImage10 & ~images({6}), 6, true},
    {images({1, 2, 3, 4, 6, 8}), 0, false}, // quit: leaves Image5 and Image9 as they are
    {images({1, 2, 3, 4, 5, 6, 7}), 7, true},
    {images({1, 2, 3, 4, 5, 6, 7}), 7, true},
    {images({1, 2, 3, 4, 5, 6, 7}), 7, true},
}};

} // namespace

std::unique_ptr<ui::ControlSet> MainMenu::createControls() {
    auto c = std::make_unique<MainMenuControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("mainmenu"));
    c->Picture1.onMouseMove = [this](const platform::MouseArgs&) { Picture1_MouseMove(); };
    for (int n = 1; n <= 10; ++n) {
        platform::Image& img = c->image(n);
        img.onMouseDown = [this, n](const platform::MouseArgs&) { HotSpot_MouseDown(n); };
        img.onClick = [this, n] { HotSpot_Click(n); };
        img.onMouseMove = [this, n](const platform::MouseArgs&) { Image_MouseMove(n); };
    }
    c->Timer1.onTick = [this] { AnimateSeries(CostsPics, ui().image(1)); };
    c->Timer2.onTick = [this] { AnimateSeries(WherePics, ui().image(2)); };
    c->Timer3.onTick = [this] { AnimateSeries(SaverPics, ui().image(3)); };
    c->Timer4.onTick = [this] { AnimateSeries(WhatPics, ui().image(4)); };
    c->Timer5.onTick = [this] { AnimateSeries(GamesPics, ui().image(5)); };
    c->Timer6.onTick = [this] { AnimateSeries(JargonPics, ui().image(6)); };
    c->Timer7.onTick = [this] { AnimateSeries(QsPics, ui().image(8)); };
    c->Timer8.onTick = [this] { Timer8_Timer(); };
    return c;
}

platform::Timer& MainMenu::Timer8() {
    return ui().Timer8;
}

void MainMenu::Form_Load() {
    auto& s = screens();
    s.splash.Show();
    SendMci(kBackground.openCommand(sys().process));
    ui().Timer8.setEnabled(true);
    sys().loop.doEvents();
    ui::CentreForm(*this, ui().Picture1);
    Preload();
    for (int n = 1; n <= 7; ++n)
        ui().seriesTimer(n).setEnabled(false);
    s.splash.Unload();
    Show();
}

void MainMenu::Form_Unload() {
    for (int n = 1; n <= 7; ++n)
        ui().seriesTimer(n).setEnabled(false);
    ui().Timer8.setEnabled(false);
    SendMci("close backwav");
    SendMci("close click");
}

void MainMenu::Preload() {
    auto frame = [this](PictureSeries& series, const char* prefix, int i) {
        std::string PicPath = ResPath(std::string(prefix) + std::to_string(i) + ".bmp");
        series.frames[static_cast<std::size_t>(i)] = LoadPicture(PicPath);
    };
    PicHilite = LoadPicture(ResPath("\\res\\robotani\\hilite.bmp"));
    for (int i = 1; i <= 23; ++i) {
        frame(GamesPics, "\\res\\game\\games", i);
        frame(JargonPics, "\\res\\jarg\\jargon", i);
    }
    for (int i = 1; i <= 3; ++i)
        frame(WhatPics, "\\res\\what\\what", i);
    for (int i = 1; i <= 12; ++i) {
        frame(CostsPics, "\\res\\costs\\costs", i);
        frame(WherePics, "\\res\\where\\where", i);
        frame(SaverPics, "\\res\\saver\\saver", i);
        frame(QsPics, "\\res\\robotani\\qs", i);
    }
}

void MainMenu::HotSpot_MouseDown(int image) {
    SendMci("close backwav");
    ui().Timer8.setEnabled(false);
    if (kHotSpots[static_cast<std::size_t>(image - 1)].hourglass)
        setMousePointer(platform::pointers::Hourglass);
}

void MainMenu::HotSpot_Click(int image) {
    auto& s = screens();
    switch (image) {
    case 1:
        s.costs1.Show();
        break;
    case 2:
        s.wheregetorvanta.Show();
        break;
    case 3:
        s.installscrnsaver.Show();
        break;
    case 4:
        s.whatsorvanta1.Show();
        break;
    case 5:
        s.gameslist.Show();
        break;
    case 6:
        s.jargon.Show();
        break;
    case 7:
        s.credits.Show();
        break;
    default:
        s.TutorialMenu.Show();
        break;
    }
}

void MainMenu::Timer8_Timer() {
    kBackground.tick(sys().mci, media, sys().process);
}

void MainMenu::AnimateSeries(PictureSeries& series, platform::Image& image) {
    // Before the preload the holders are empty: the counter moves and the image shows nothing.
    series.FrameIndex = static_cast<std::int16_t>(series.FrameIndex % series.count() + 1);
    image.setPicture(series.frames[static_cast<std::size_t>(series.FrameIndex)]);
}

void MainMenu::Image_MouseMove(int image) {
    const RollOver& rule = kRollOvers[static_cast<std::size_t>(image - 1)];
    MainMenuControls& c = ui();
    PicBlank = LoadPicture("");
    for (int n = 1; n <= 9; ++n)
        if (rule.clears & (1u << (n - 1))) c.image(n).setPicture(PicBlank);
    if (image >= 8) c.image(9).setPicture(PicHilite);
    if (image == 7) {
        PicQuitAct = LoadPicture(ResPath("\\res\\buts\\quitact.bmp"));
        c.image(7).setPicture(PicQuitAct);
    }
    if (!rule.switchesTimers) return;
    for (int n = 1; n <= 7; ++n)
        c.seriesTimer(n).setEnabled(n == rule.timerOn);
}

void MainMenu::Picture1_MouseMove() {
    MainMenuControls& c = ui();
    PicBlank = LoadPicture("");
    for (int n = 1; n <= 9; ++n)
        c.image(n).setPicture(PicBlank);
    for (int n = 1; n <= 7; ++n)
        c.seriesTimer(n).setEnabled(false);
}

void ResumeMenuSound(ui::Form& caller, bool timerFirst) {
    MainMenu& menu = caller.screens().mainmenu;
    if (timerFirst) menu.Timer8().setEnabled(true);
    caller.SendMci(kBackground.openCommand(caller.sys().process));
    if (!timerFirst) menu.Timer8().setEnabled(true);
}

} // namespace shell
