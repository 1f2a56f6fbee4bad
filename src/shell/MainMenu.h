#pragma once
// The main menu, the hub of the guide: ten invisible hot spots over its picture (six
// information pages, the credits, three ways into the tutorial), roll-over animations of
// the medallions, and the background music looped by Timer8. A press on any hot spot stops
// the music; the screens that hand the menu back resume it with ResumeMenuSound.

#include "shell/PictureSeries.h"
#include "ui/Form.h"

#include <array>
#include <memory>
#include <vector>

namespace shell {

// The ten hot spots Image1 .. Image10, twips relative to Picture1.
struct HotSpot {
    double left, top, width, height;
    bool hourglass; // the press also sets the menu's pointer to the hourglass
};

inline constexpr std::array<HotSpot, 10> kHotSpots{{
    {6315, 105, 1785, 1575, false},  // Image1: costs medallion, shows costs1
    {7095, 2370, 1680, 1575, false}, // Image2: where-to-get medallion, shows wheregetorvanta
    {6270, 4830, 1635, 1740, false}, // Image3: screensaver medallion, shows installscrnsaver
    {1710, 4890, 1590, 1650, false}, // Image4: what-is medallion, shows whatsorvanta1
    {810, 2385, 1740, 1545, true},   // Image5: games medallion, shows gameslist
    {1725, 90, 1740, 1605, false},   // Image6: jargon medallion, shows jargon
    {4605, 6435, 585, 600, false},   // Image7: quit button, shows credits
    {3495, 2100, 2655, 555, true},   // Image8: band across the robot's shoulders, shows TutorialMenu
    {3500, 920, 2310, 720, true},    // Image9: arc of title words, shows TutorialMenu
    {3975, 2430, 1875, 3300, true},  // Image10: robot's body, shows TutorialMenu
}};

struct MainMenuControls : ui::ControlSet {
    explicit MainMenuControls(platform::Platform& sys)
        : ControlSet(sys, "mainmenu", platform::colours::Black) {
        for (const HotSpot& h : kHotSpots)
            Image.push_back(std::make_unique<platform::Image>(Picture1, h.left, h.top, h.width, h.height));
    }
    platform::PictureBox Picture1{window, 0, 0, 9630, 7230, true, true, platform::colours::Black};
    std::vector<std::unique_ptr<platform::Image>> Image; // Image1 .. Image10 at [0] .. [9]
    // All on from the screen's creation: Timer1 .. Timer7 the series, Timer8 the music.
    ui::Timer Timer1{*this, 50, true};
    ui::Timer Timer2{*this, 50, true};
    ui::Timer Timer3{*this, 50, true};
    ui::Timer Timer4{*this, 50, true};
    ui::Timer Timer5{*this, 50, true};
    ui::Timer Timer6{*this, 50, true};
    ui::Timer Timer7{*this, 50, true};
    ui::Timer Timer8{*this, 100, true};

    platform::Image& image(int n) { return *Image[static_cast<std::size_t>(n - 1)]; }
    platform::Timer& seriesTimer(int n) {
        platform::Timer* t[] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7};
        return *t[n - 1];
    }
};

class MainMenu final : public ui::Screen<MainMenuControls> {
public:
    using Screen::Screen;

    // Members other screens touch.
    platform::Timer& Timer8();

    // Roll-over series, shown by Timer1 .. Timer7 in Image1 .. Image6 and Image8.
    PictureSeries CostsPics{12}, WherePics{12}, SaverPics{12}, WhatPics{3}, GamesPics{23}, JargonPics{23},
        QsPics{12};
    platform::Picture PicBlank, PicQuitAct, PicHilite;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;

    void Preload();
    void HotSpot_MouseDown(int image);
    void HotSpot_Click(int image);
    void HotSpot_MouseMove(int image);
    void Picture1_MouseMove();
    // The mouse-move rule of the control under the mouse: 0 Picture1, else that image.
    void RollOver(int control);
    void Timer8_Timer();
};

// Gives the main menu its background music back through the calling screen's fields:
// reopens "backwav" and switches the menu's loop timer on (timerFirst: in the other order);
// the next tick plays it from 0.
void ResumeMenuSound(ui::Form& caller, bool timerFirst = false);

} // namespace shell
