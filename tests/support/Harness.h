#pragma once
// The real screens on the virtual clock: a headless display with scripted mouse and keys,
// silent sounds with the lengths of the generated files, every media command recorded in
// order with its reply, and pixel readback of the composed display. The program folder is
// the build folder, with the generated res/ beside the binary, unless a test gives another.
// Lines about files go to standard error through one Report, as in the guide.

#include "app/Screens.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/Report.h"
#include "platform/mci/MediaControl.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/testing/FakeProcess.h"
#include "platform/testing/HeadlessBackend.h"
#include "platform/testing/SilentAudio.h"
#include "platform/video/FfmpegVideo.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct SentCommand {
    platform::Millis at;
    std::string text;
    std::string reply;
    std::uint32_t result;
};

struct HarnessOptions {
    platform::Point display{1024, 768};
    std::string programFolder; // empty: the build folder
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    // The build folder with the generated media.
    static std::string buildFolder();
    const std::string& folder() const { return folder_; }

    platform::Millis now() const { return clock.now(); }
    void run(platform::Millis ms) { loop.runFor(ms); }
    // Loads the start-up screen: the whole start-up runs inside.
    void startUp() { screens->start(); }

    // Mouse input in display pixels, handled when the loop runs next.
    void move(int x, int y) { backend.move(x, y); }
    void click(int x, int y) { backend.click(x, y); }
    void press(int x, int y) { backend.press(x, y); }
    void release(int x, int y) { backend.release(x, y); }
    // Centre of a control on the display.
    static platform::Point centre(const platform::Control& c);
    void moveTo(const platform::Control& c);
    void clickOn(const platform::Control& c);
    // A press on c's centre, the mouse moved to at and released there.
    void pressOnAndReleaseAt(const platform::Control& c, platform::Point at);

    // The same, handled at once while the clock stands still: the mouse moved to a point (or
    // a control's centre) and there clicked, pressed or only moved; or released where it is.
    void clickAt(platform::Point p);
    void clickAt(const platform::Control& c) { clickAt(centre(c)); }
    void pressAt(platform::Point p);
    void releaseAt(platform::Point p);
    void hoverAt(platform::Point p);
    void hoverAt(const platform::Control& c) { hoverAt(centre(c)); }
    void pressAndReleaseAt(const platform::Control& c, platform::Point at);

    // Commands sent since mark (an index into commands).
    std::vector<std::string> since(std::size_t mark) const;
    bool sentSince(std::size_t mark, std::string_view text) const;
    std::size_t mark() const { return commands.size(); }
    // The text with the program folder put in place of {F}.
    std::string withFolder(std::string_view text) const;

    platform::Rect pixelRect(ui::Form& f);
    std::uint32_t pixel(int x, int y) { return display.frame().pixel(x, y); }

    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::testing::HeadlessBackend backend;
    std::unique_ptr<platform::SdlTextRenderer> font;
    platform::Display display;
    platform::Report report{std::cerr};
    platform::testing::SilentAudio audio{clock, &report};
    platform::FfmpegVideo video{&report};
    platform::MediaControl mci;
    platform::SdlPictureLoader pictures;
    platform::testing::FakeProcess process;
    platform::Platform sys;
    std::unique_ptr<app::Screens> screens;
    std::vector<SentCommand> commands;

private:
    std::string folder_;
};

// The guide's own lines ("orvanta: ...") out of captured standard error.
std::vector<std::string> reportLines(const std::string& err);

} // namespace testing_support
