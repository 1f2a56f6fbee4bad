#pragma once
// The frame the six information pages share: the drone opened and played by the load in
// the page's own order, sized and centred over the main menu, the drone loop on the page's
// 100 ms timer, and the star sound that two pages play when they close. It holds no state:
// everything goes through the page's own media fields. The returns and the other buttons,
// with their split over mouse-down and click, stay in the pages.

#include "ui/Form.h"

namespace platform {
class PictureBox;
class Timer;
} // namespace platform

namespace shell {

class InfoPage final {
public:
    InfoPage() = delete;

    enum class Order { OpenThenTimer, TimerThenOpen };
    enum class Ending { Show, Refresh };

    // Opens "drone" and switches the loop timer on in the given order, plays the drone
    // without waiting, centres the page on its picture box, then shows or repaints it.
    static void Load(ui::Form& page, platform::PictureBox& picture, platform::Timer& loopTimer, Order order,
                     Ending ending);

    // "Open "<folder>\res\wav\drone.wav" alias drone"
    static void OpenDrone(ui::Form& page);
    // A tick of the loop timer: past 4730 ms the drone is closed, reopened and played.
    static void DroneLoop(ui::Form& page);

    // The unload of the two star pages: "wavfile" is never closed, so only the first
    // close in a run is heard.
    static void StarSound(ui::Form& page);
};

} // namespace shell
