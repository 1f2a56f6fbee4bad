#pragma once
// The welcome lesson, the news page and the notice board on the virtual clock: their speech
// gets lengths that the tests know and their targets solid colours, so that the display says
// which picture an image holds. Commands are read back as (time since the screen's show, text).

#include "tutorial/TutorialFixture.h"

#include <utility>

namespace tutorial_test {

class WelcomeChainTest : public TutorialTest {
protected:
    static constexpr platform::Millis kTick = 250;
    static constexpr std::uint32_t kAcceptColour = 0x00FF11;
    static constexpr std::uint32_t kOk21Colour = 0x00FF12;
    static constexpr platform::Millis kWelcomeMs = 3000, kShowsMs = 8000, kHeadlineMs = 7000,
                                      kNboardMs = 9000;

    WelcomeChainTest() {
        folder.replace("res/target/taccept1.bmp", solidBmp(65, 65, kAcceptColour));
        folder.replace("res/target/tok21.bmp", solidBmp(64, 50, kOk21Colour));
        h.audio.setLength("welcome.wav", kWelcomeMs);
        h.audio.setLength("shows.wav", kShowsMs);
        h.audio.setLength("headline.wav", kHeadlineMs);
        h.audio.setLength("nboard.wav", kNboardMs);
    }

    using Log = std::vector<std::pair<platform::Millis, std::string>>;
    // The lesson's commands since mark, timed from start; a blocking play is recorded when it
    // returns.
    Log log(std::size_t mark, platform::Millis start) const {
        Log out;
        for (std::size_t i = mark; i < h.commands.size(); ++i)
            if (h.commands[i].text != "close zoom")
                out.emplace_back(h.commands[i].at - start, h.commands[i].text);
        return out;
    }
    // Every result since mark but the tutorial menu's: 0 when every command was accepted.
    std::vector<std::uint32_t> results(std::size_t mark) const {
        std::vector<std::uint32_t> out;
        for (std::size_t i = mark; i < h.commands.size(); ++i)
            if (h.commands[i].text != "close zoom") out.push_back(h.commands[i].result);
        return out;
    }
    // What the image holds at ticks k - 1 .. k + 6 of a lesson shown at start, as the display
    // shows it: the target's colour or not.
    std::vector<bool> blink(platform::Millis start, int k, const platform::Image& image,
                            std::uint32_t colour) {
        std::vector<bool> out;
        for (int t = k - 1; t <= k + 6; ++t) {
            h.loop.runUntil(start + t * kTick);
            out.push_back(image.picture() != nullptr && rgbOver(image) == colour);
        }
        return out;
    }
    // The sound of that file was stopped at that moment.
    bool stoppedAt(std::string_view file, platform::Millis at) const {
        for (const auto& e : h.audio.log)
            if (e.what == "stop" && e.file == file && e.at == at) return true;
        return false;
    }
    bool heardAt(std::string_view file, platform::Millis at) const {
        for (const auto& e : h.audio.log)
            if (e.what == "play" && e.file == file && e.at == at) return true;
        return false;
    }
    std::string clickPath() const { return h.withFolder("play \"{F}\\res\\wav\\slicclik.wav\" wait"); }

    // A target blinks on at k, off at k + 2 and on again at k + 4, and stays.
    inline static const std::vector<bool> kBlinkStays{false, true, true, false, false, true, true, true};
};

} // namespace tutorial_test
