#pragma once
// The real main menu and its pages on the virtual clock, against the generated media: the
// menu shown as the start-up shows it, hot spots and page buttons pressed with the
// harness's mouse (a page's load runs inside the click), and the recorded media commands
// read back by text and time.

#include "support/Harness.h"
#include "support/ProgramFolder.h"

#include "app/Screens.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell_test {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::ProgramFolder;
using testing_support::SentCommand;

class ShellTest : public ::testing::Test {
protected:
    ShellTest() = default;
    // A program folder of the test's own, from which these media files are taken away.
    explicit ShellTest(std::initializer_list<std::string_view> removed)
        : folder_(withoutFiles(removed)), h(HarnessOptions{{1024, 768}, folder_->path()}) {}

    std::unique_ptr<ProgramFolder> folder_;
    Harness h;

    app::Screens& s() { return *h.screens; }
    shell::MainMenu& menu() { return h.screens->mainmenu; }
    platform::Image& hotSpot(int n) { return menu().ui().image(n); }

    // The main menu's load (splash, greeting, its pass of pending events, preload), then
    // a little time for its music to be under way.
    void openMenu() {
        menu().Show();
        h.run(200);
    }
    // A point over the main menu's picture that no hot spot covers.
    platform::Point menuBackground() {
        platform::Rect r = menu().ui().Picture1.pixelRect();
        return {r.x + 12, r.y + r.h - 20};
    }
    // A point near the top-left corner of a page, where it has no button.
    platform::Point pageBackground(ui::Form& page) {
        platform::Rect r = h.pixelRect(page);
        return {r.x + 20, r.y + 20};
    }
    void moveToBackground() {
        h.hoverAt(menuBackground());
        h.run(1);
    }

    // The commands sent since mark with exactly this text.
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
    // The commands since mark that name alias (the text contains it as a word).
    std::vector<std::string> naming(std::size_t mark, std::string_view alias) const {
        std::vector<std::string> out;
        for (const std::string& t : h.since(mark))
            if ((" " + t + " ").find(" " + std::string(alias) + " ") != std::string::npos) out.push_back(t);
        return out;
    }

    std::string openDrone() const { return h.withFolder("Open \"{F}\\res\\wav\\drone.wav\" alias drone"); }
    std::string openBackwav() const {
        return h.withFolder("Open \"{F}\\res\\wav\\start.wav\" alias backwav");
    }
    std::string openStar() const { return h.withFolder("open \"{F}\\res\\wav\\star.wav\" alias wavfile"); }

    // The position of alias as the media interface reports it now (sent by the test itself).
    long long position(const std::string& alias) {
        char reply[128] = {};
        h.mci.sendString("status " + alias + " position", reply, 127);
        return std::atoll(reply);
    }

private:
    static std::unique_ptr<ProgramFolder> withoutFiles(std::initializer_list<std::string_view> removed) {
        auto folder = std::make_unique<ProgramFolder>();
        for (std::string_view file : removed)
            folder->remove(file);
        return folder;
    }
};

// The six pages the main menu opens: their hot spot, the screen and its return button.
struct PageCase {
    const char* name;
    int hotSpot;
    ui::Form& (*page)(app::Screens&);
    const platform::Control& (*returnButton)(app::Screens&);
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

inline const PageCase kPages[] = {
    {"costs1", 1, [](app::Screens& s) -> ui::Form& { return s.costs1; },
     [](app::Screens& s) -> const platform::Control& { return s.costs1.ui().Image1; }},
    {"wheregetorvanta", 2, [](app::Screens& s) -> ui::Form& { return s.wheregetorvanta; },
     [](app::Screens& s) -> const platform::Control& { return s.wheregetorvanta.ui().Image1; }},
    {"installscrnsaver", 3, [](app::Screens& s) -> ui::Form& { return s.installscrnsaver; },
     [](app::Screens& s) -> const platform::Control& { return s.installscrnsaver.ui().Image1; }},
    {"whatsorvanta1", 4, [](app::Screens& s) -> ui::Form& { return s.whatsorvanta1; },
     [](app::Screens& s) -> const platform::Control& { return s.whatsorvanta1.ui().Image1; }},
    {"gameslist", 5, [](app::Screens& s) -> ui::Form& { return s.gameslist; },
     [](app::Screens& s) -> const platform::Control& { return s.gameslist.ui().Image1; }},
    {"jargon", 6, [](app::Screens& s) -> ui::Form& { return s.jargon; },
     [](app::Screens& s) -> const platform::Control& { return s.jargon.ui().Image3; }},
};

inline std::string pageName(const ::testing::TestParamInfo<PageCase>& info) {
    return info.param.name;
}

} // namespace shell_test
