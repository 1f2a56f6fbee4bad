#pragma once
// The real tutorial menu and lessons on the virtual clock, opened as a user opens them:
// the main menu shown, its tutorial hot spot clicked, lesson buttons pressed with the
// scripted mouse. The program folder is the test's own: the tutorial's sounds are silent
// wave files of known lengths and its button and target pictures are solid colours that
// say which file they came from, so pixels on the display show which picture a button
// holds. Commands are read back as the lesson sent them, the open menu's own left out.
// Stepping a lesson tick by tick is LessonTicks' job.

#include "support/Harness.h"
#include "support/ProgramFolder.h"
#include "support/SolidMedia.h"

#include "app/Screens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tutorial_test {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::ProgramFolder;
using testing_support::SentCommand;

constexpr platform::Millis kClickMs = 300; // slicclik.wav
constexpr platform::Millis kDoorMs = 180;  // doorsht.wav
constexpr platform::Millis kTick = 250;    // a lesson's timer

// 0x00RRGGBB of the solid test pictures.
inline std::uint32_t rollColour(int file) {
    return 0x100000u * static_cast<std::uint32_t>(file) + 0x4000;
}
inline std::uint32_t downColour(int file) {
    return 0x100000u * static_cast<std::uint32_t>(file) + 0x8000;
}
constexpr std::uint32_t kQuitActColour = 0x0000FF;
constexpr std::uint32_t kTargetGameColour = 0x00FF01;
constexpr std::uint32_t kTargetAddColour = 0x00FF02;
constexpr std::uint32_t kTargetOkColour = 0x00FF03;

using testing_support::silentWav;
using testing_support::solidBmp;

// A folder name with blanks and command words: the commands must quote their paths.
class MediaFolder : public ProgramFolder {
public:
    MediaFolder() : ProgramFolder("Orvanta guide alias wait") {
        put("res/wav/slicclik.wav", silentWav(kClickMs));
        put("res/wav/doorsht.wav", silentWav(kDoorMs));
        put("res/wav/start.wav", silentWav(50000));
        put("res/speech/setupm.wav", silentWav(8000));
        put("res/speech/game1.wav", silentWav(2000));
        put("res/speech/okbutt.wav", silentWav(1500));
        for (int f = 1; f <= 14; ++f) {
            char name[40];
            std::snprintf(name, sizeof name, "res/buts/tb%02drl1.bmp", f);
            put(name, solidBmp(113, 27, rollColour(f)));
            std::snprintf(name, sizeof name, "res/buts/tb%02ddn1.bmp", f);
            put(name, solidBmp(113, 27, downColour(f)));
        }
        // The main menu's lit quit button is the same file.
        put("res/buts/quitact.bmp", solidBmp(37, 40, kQuitActColour));
        put("res/target/tgame1.bmp", solidBmp(65, 65, kTargetGameColour));
        put("res/target/tadd1.bmp", solidBmp(65, 65, kTargetAddColour));
        put("res/target/tok1.bmp", solidBmp(65, 65, kTargetOkColour));
    }

private:
    void put(const std::string& relative, const std::string& bytes) {
        std::filesystem::path dir = std::filesystem::path(path()) / relative;
        dir = dir.parent_path();
        if (!std::filesystem::exists(dir)) std::filesystem::create_directories(dir);
        replace(relative, bytes);
    }
};

class Tutorial {
public:
    explicit Tutorial(platform::Point display = {1024, 768}) : h(HarnessOptions{display, folder.path()}) {}

    MediaFolder folder;
    Harness h;

    app::Screens& s() { return *h.screens; }
    tutorial::TutorialMenu& menu() { return s().TutorialMenu; }
    platform::Image& button(int n) { return menu().ui().button(n); }

    void openMainMenu() {
        s().mainmenu.Show();
        h.run(200);
    }
    // Clicks the main menu's band across the robot's shoulders; the panel's load runs in
    // the click. Returns the time of the show: the opening's tick k comes k * 10 ms later.
    platform::Millis openTutorial() {
        h.clickAt(s().mainmenu.ui().image(8));
        return h.now();
    }
    // The main menu, then the tutorial menu fully open.
    void openBoth() {
        openMainMenu();
        openTutorial();
        h.run(200);
    }
    // Press and click on lesson button n. Returns the time at which its first screen was
    // shown, after the click sound: that screen's tick k comes k * 250 ms later.
    platform::Millis clickButton(int n) {
        h.clickAt(button(n));
        return h.now();
    }
    // A point of the open panel that no button and no lesson covers: below the display area.
    platform::Point background() {
        platform::Rect r = h.pixelRect(menu());
        return {r.x + 267, r.y + 453};
    }
    // The main menu's rightmost pixels, which the panel leaves in view.
    platform::Point mainMenuStrip() {
        platform::Rect r = s().mainmenu.ui().Picture1.pixelRect();
        return {r.x + r.w - 2, r.y + r.h / 2};
    }
    std::uint32_t rgbAt(platform::Point p) { return h.pixel(p.x, p.y) & 0xFFFFFF; }
    std::uint32_t rgbOver(const platform::Control& c) {
        platform::Rect r = c.pixelRect();
        return rgbAt({r.x + 4, r.y + 4});
    }

    // Runs the loop on to the moment at and returns the lesson's commands sent meanwhile.
    std::vector<SentCommand> until(platform::Millis at) {
        std::size_t mark = h.mark();
        h.loop.runUntil(at);
        return lessonSent(mark);
    }

    std::vector<SentCommand> sent(std::size_t mark, std::string_view text) const {
        std::vector<SentCommand> out;
        for (std::size_t i = mark; i < h.commands.size(); ++i)
            if (h.commands[i].text == text) out.push_back(h.commands[i]);
        return out;
    }
    std::optional<SentCommand> first(std::size_t mark, std::string_view text) const {
        auto all = sent(mark, text);
        if (all.empty()) return std::nullopt;
        return all.front();
    }
    // The commands since mark but the open panel's "close zoom" of every 10 ms.
    std::vector<SentCommand> lessonSent(std::size_t mark) const {
        std::vector<SentCommand> out;
        for (std::size_t i = mark; i < h.commands.size(); ++i)
            if (h.commands[i].text != "close zoom") out.push_back(h.commands[i]);
        return out;
    }
    std::vector<std::string> lessonCommands(std::size_t mark) const { return texts(lessonSent(mark)); }
    static std::vector<std::string> texts(const std::vector<SentCommand>& cs) {
        std::vector<std::string> out;
        for (const SentCommand& c : cs)
            out.push_back(c.text);
        return out;
    }
    std::string open(std::string_view res, std::string_view alias) const {
        return h.withFolder("open \"{F}" + std::string(res) + "\" alias " + std::string(alias));
    }
    // The click a lesson button plays by path before its lesson loads.
    std::string clickPath() const { return h.withFolder("play \"{F}\\res\\wav\\slicclik.wav\" wait"); }

    // A sound of that file (of any file, where none is named) started at that moment.
    bool heardAt(std::string_view file, platform::Millis at) const { return audioAt("play", file, at); }
    // The sound of that file was stopped at that moment.
    bool stoppedAt(std::string_view file, platform::Millis at) const { return audioAt("stop", file, at); }

private:
    bool audioAt(std::string_view what, std::string_view file, platform::Millis at) const {
        for (const auto& e : h.audio.log)
            if (e.what == what && (file.empty() || e.file == file) && e.at == at) return true;
        return false;
    }
};

// While it lives, look(text) is called for every command as it is sent, so that a test can
// see the screen at that moment; the harness goes on recording and gets its observer back.
class CommandWatch {
public:
    CommandWatch(Harness& h, std::function<void(std::string_view)> look) : h_(h), record_(h.mci.observer) {
        h.mci.observer = [record = record_, look = std::move(look)](
                             std::string_view text, std::string_view reply, std::uint32_t result) {
            record(text, reply, result);
            look(text);
        };
    }
    ~CommandWatch() { h_.mci.observer = record_; }
    CommandWatch(const CommandWatch&) = delete;
    CommandWatch& operator=(const CommandWatch&) = delete;

private:
    Harness& h_;
    decltype(platform::MediaControl::observer) record_;
};

class TutorialTest : public ::testing::Test, public Tutorial {};

// The welcome lesson, the news page and the notice board: their speech gets lengths that
// the tests know and their targets solid colours. Commands are read back as (time since the
// screen's show, text).
class WelcomeChainTest : public TutorialTest {
protected:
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
        for (const SentCommand& c : lessonSent(mark))
            out.emplace_back(c.at - start, c.text);
        return out;
    }
    // Every result since mark but the tutorial menu's: 0 when every command was accepted.
    std::vector<std::uint32_t> results(std::size_t mark) const {
        std::vector<std::uint32_t> out;
        for (const SentCommand& c : lessonSent(mark))
            out.push_back(c.result);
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

    // A target blinks on at k, off at k + 2 and on again at k + 4, and stays.
    inline static const std::vector<bool> kBlinkStays{false, true, true, false, false, true, true, true};
};

} // namespace tutorial_test
