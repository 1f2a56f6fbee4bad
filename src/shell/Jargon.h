#pragma once
// The jargon page: the common page frame whose picture box switches between the page's
// own picture (at every opening), the terms page and the icons page, by two painted tabs.
// Both pages are read from the media folder at every opening.

#include "ui/Form.h"

namespace shell {

struct JargonControls : ui::ControlSet {
    explicit JargonControls(platform::Platform& sys)
        : ControlSet(sys, "jargon", platform::colours::WindowBackground) {}
    platform::PictureBox picture1{window, 0, 0, 9600, 7200, false, true};
    platform::Image Image2{picture1, 2925, 5265, 1890, 360}; // left tab: terms
    platform::Image Image1{picture1, 4890, 5265, 1860, 375}; // right tab: icons
    platform::Image Image3{picture1, 4110, 5970, 1485, 375}; // return
    ui::Timer Timer1{*this, 100, true};                      // drone loop
};

class Jargon final : public ui::Screen<JargonControls> {
public:
    using Screen::Screen;

    platform::Picture PicTerms, PicIcons;

private:
    std::unique_ptr<ui::ControlSet> createControls() override;
    void Form_Load() override;
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
};

} // namespace shell
