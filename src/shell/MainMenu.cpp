#include "shell/MainMenu.h"

#include "app/Screens.h"
#include "media/Media.h"
#include "media/SoundLoop.h"
#include "ui/CentreForm.h"

#include <initializer_list>

namespace shell {

namespace {

const media::SoundLoop kBackground{"backwav", "\\res\\wav\\start.wav", 43900, media::LoopMode::PlayAtZero};

// The series and where each is shown: series timer n shows kSeries[n - 1].
struct SeriesSlot {
    // A pointer to member lets one constant table serve the object; the tick handler applies it to
    // its own this.
    PictureSeries MainMenu::*series;
    // This is an image number counted from 1, not an index, and it can differ from the timer's
    // number: Timer7 animates Image8.
    int image;
};
constexpr std::array<SeriesSlot, 7> kSeries{{
    {&MainMenu::CostsPics, 1},  // Timer1
    {&MainMenu::WherePics, 2},  // Timer2
    {&MainMenu::SaverPics, 3},  // Timer3
    {&MainMenu::WhatPics, 4},   // Timer4
    {&MainMenu::GamesPics, 5},  // Timer5
    {&MainMenu::JargonPics, 6}, // Timer6
    {&MainMenu::QsPics, 8},     // Timer7
}};

// A set of images or of series timers, by number: bit n - 1 stands for number n.
using Set = unsigned;
// For example, only({1, 3}) sets bits 0 and 2 and gives 5. Numbers must start at 1, as 0 would
// shift by a negative count.
constexpr Set only(std::initializer_list<int> numbers) {
    Set s = 0;
    for (int n : numbers)
        s |= 1u << (n - 1);
    return s;
}
// Both ends are included: range(2, 4) gives 2 + 4 + 8 = 14. A first above last gives the empty
// set.
constexpr Set range(int first, int last) {
    Set s = 0;
    for (int n = first; n <= last; ++n)
        s |= 1u << (n - 1);
    return s;
}
constexpr bool holds(Set s, int n) {
    return (s >> (n - 1)) & 1u;
}

enum class PutIn { Nothing, HiliteIntoImage9, QuitActIntoImage7 };

// One mouse-move rule: the images it clears, the picture it puts in, the series timers it
// switches on and off. Every rule loads PicBlank again first.
struct RollOverRule {
    // Clearing runs before the put, so an image named in both would end up with the picture put
    // in.
    Set cleared;
    PutIn put;
    // A timer in neither set keeps its state, which is why the rules name the timers to stop as
    // well as the one to start.
    Set timersOn;
    Set timersOff;
};

// By the control under the mouse: Picture1 (the background), then Image1 .. Image10.
// clang-format off
const std::array<RollOverRule, 11> kRollOvers{{
    // images cleared           picture put in            timer on   timers off
    {range(1, 9),               PutIn::Nothing,           0,         range(1, 7)},               // Picture1
    {range(2, 9),               PutIn::Nothing,           only({1}), range(2, 7)},               // Image1 costs
    {only({1}) | range(3, 9),   PutIn::Nothing,           only({2}), only({1}) | range(3, 7)},   // Image2 where
    {range(1, 2) | range(4, 9), PutIn::Nothing,           only({3}), range(1, 2) | range(4, 7)}, // Image3 saver
    {range(1, 3) | range(5, 9), PutIn::Nothing,           only({4}), range(1, 3) | range(5, 7)}, // Image4 what is
    {range(1, 4) | range(6, 9), PutIn::Nothing,           only({5}), range(1, 4) | range(6, 7)}, // Image5 games
    {range(1, 5) | range(7, 9), PutIn::Nothing,           only({6}), range(1, 5) | only({7})},   // Image6 jargon
    {only({1, 2, 3, 4, 6, 8}),  PutIn::QuitActIntoImage7, 0,         0},                         // Image7 quit
    {range(1, 7),               PutIn::HiliteIntoImage9,  only({7}), range(1, 6)},               // Image8 tutorial
    {range(1, 7),               PutIn::HiliteIntoImage9,  only({7}), range(1, 6)},               // Image9 tutorial
    {range(1, 7),               PutIn::HiliteIntoImage9,  only({7}), range(1, 6)},               // Image10 tutorial
}};
// clang-format on

} // namespace

std::unique_ptr<ui::ControlSet> MainMenu::createControls() {
    auto c = std::make_unique<MainMenuControls>(sys());
    c->Picture1.setPicture(BuiltinPicture("mainmenu"));
    c->Picture1.onMouseMove = [this](const platform::MouseArgs&) { Picture1_MouseMove(); };
    for (int n = 1; n <= 10; ++n) {
        platform::Image& img = c->image(n);
        // The handlers capture n by value, because they run long after the loop variable is gone.
        img.onMouseDown = [this, n](const platform::MouseArgs&) { HotSpot_MouseDown(n); };
        img.onClick = [this, n] { HotSpot_Click(n); };
        img.onMouseMove = [this, n](const platform::MouseArgs&) { HotSpot_MouseMove(n); };
    }
    for (int n = 1; n <= 7; ++n) {
        // Timer n uses entry n - 1, so Timer7 takes kSeries[6], which is QsPics in Image8. The
        // handler keeps its own copy of the slot.
        const SeriesSlot slot = kSeries[static_cast<std::size_t>(n - 1)];
        c->seriesTimer(n).onTick = [this, slot] {
            AnimateSeries(this->*slot.series, ui().image(slot.image));
        };
    }
    c->Timer8.onTick = [this] { Timer8_Timer(); };
    return c;
}

platform::Timer& MainMenu::Timer8() {
    return ui().Timer8;
}

void MainMenu::Form_Load() {
    auto& s = screens();
    s.splash.Show();
    OpenSoundLoop(kBackground);
    ui().Timer8.setEnabled(true);
    DoEvents();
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
    // Builds the path from prefix, number and extension and stores the picture under the same
    // number, so frames count from 1 and [0] is not filled.
    auto frame = [this](PictureSeries& series, const char* prefix, int i) {
        std::string PicPath = ResPath(std::string(prefix) + std::to_string(i) + ".bmp");
        series.frames[static_cast<std::size_t>(i)] = LoadPicture(PicPath);
    };
    PicHilite = LoadPicture(ResPath("\\res\\robotani\\hilite.bmp"));
    // The loop bounds here and below match the counts given to the series in the class: 23, 3 and
    // 12. Change both together.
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
    // With the music closed, its loop timer must stop too. ResumeMenuSound reverses both steps.
    ui().Timer8.setEnabled(false);
    // Nothing in this class sets the pointer back; the screen that opens has to do it, as
    // GamesList's load does.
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
    // Images 8, 9 and 10 all lead to the tutorial menu.
    default:
        s.TutorialMenu.Show();
        break;
    }
}

void MainMenu::Timer8_Timer() {
    SoundLoopTick(kBackground);
}

void MainMenu::HotSpot_MouseMove(int image) {
    RollOver(image);
}

void MainMenu::Picture1_MouseMove() {
    RollOver(0);
}

void MainMenu::RollOver(int control) {
    // Index 0 is the background and index n is Image n. For control 3 the rule clears images 1, 2
    // and 4 to 9, starts Timer3 and stops the other six series timers, while Image3 keeps its
    // picture.
    const RollOverRule& rule = kRollOvers[static_cast<std::size_t>(control)];
    MainMenuControls& c = ui();
    PicBlank = LoadPicture("");
    // The loop ends at 9 because Image10 never gets a picture; it is only a hot spot.
    for (int n = 1; n <= 9; ++n)
        if (holds(rule.cleared, n)) c.image(n).setPicture(PicBlank);
    if (rule.put == PutIn::HiliteIntoImage9) c.image(9).setPicture(PicHilite);
    if (rule.put == PutIn::QuitActIntoImage7) {
        // This picture is read again on every move over the quit button, unlike PicHilite, which
        // Preload reads once.
        PicQuitAct = LoadPicture(ResPath("\\res\\buts\\quitact.bmp"));
        c.image(7).setPicture(PicQuitAct);
    }
    for (int n = 1; n <= 7; ++n) {
        if (holds(rule.timersOn, n)) c.seriesTimer(n).setEnabled(true);
        if (holds(rule.timersOff, n)) c.seriesTimer(n).setEnabled(false);
    }
}

void ResumeMenuSound(ui::Form& caller, bool timerFirst) {
    MainMenu& menu = caller.screens().mainmenu;
    if (timerFirst) menu.Timer8().setEnabled(true);
    caller.OpenSoundLoop(kBackground);
    if (!timerFirst) menu.Timer8().setEnabled(true);
}

} // namespace shell
