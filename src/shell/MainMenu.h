#pragma once
// The main menu, the hub of the guide: ten invisible hot spots over its picture (six
// information pages, the credits, three ways into the tutorial), roll-over animations of
// the medallions, and the background music looped by Timer8. A press on any hot spot stops
// the music; the screens that hand the menu back resume it with ResumeMenuSound.

#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <vector>

namespace shell {

struct MainMenuControls;

// A preloaded picture series shown in turn by one timer; its counter is never reset.
struct PictureSeries {
    explicit PictureSeries(int n) : frames(static_cast<std::size_t>(n) + 1) {}
    std::vector<platform::Picture> frames; // holders 1..N; [0] unused
    std::int16_t FrameIndex = 0;
    int count() const { return static_cast<int>(frames.size()) - 1; }
};

class MainMenu final : public ui::Screen<MainMenuControls> {
public:
    using Screen::Screen;

    // Members other screens touch.
    platform::Timer& Timer8();

    // Roll-over series: costs, where, saver, what, games, jargon, robot band.
    PictureSeries CostsPics{12}, WherePics{12}, SaverPics{12}, WhatPics{3}, GamesPics{23}, JargonPics{23}, QsPics{12};
    platform::Picture PicBlank, PicQuitAct, PicHilite;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Form_Unload() override;

    void Preload();
    void HotSpot_MouseDown(int image);
    void HotSpot_Click(int image);
    void Timer8_Timer();
    void Image_MouseMove(int image);
    void Picture1_MouseMove();
    void AnimateSeries(PictureSeries& series, platform::Image& image);
};

// Gives the main menu its background music back through the calling screen's fields:
// reopens "backwav" and switches the menu's loop timer on; the next tick plays it from 0.
void ResumeMenuSound(ui::Form& caller, bool timerFirst = false);

} // namespace shell
