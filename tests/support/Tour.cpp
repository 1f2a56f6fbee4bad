#include "support/Tour.h"

#include "platform/Window.h"
#include "tutorial/TutorialMenu.h"

#include <functional>

namespace testing_support {

namespace {

void clickOn(Harness& h, const platform::Control& c, platform::Millis after) {
    h.clickOn(c);
    h.run(after);
}

const platform::Window* top(Harness& h) {
    return h.display.topmost();
}

// Runs until the window named name is on top again, at most limit ms.
bool runUntilOnTop(Harness& h, std::string_view name, platform::Millis limit) {
    const platform::Millis end = h.now() + limit;
    while (h.now() < end) {
        h.run(250);
        if (top(h) && top(h)->name() == name) return true;
    }
    return false;
}

} // namespace

TourResult tourEverything(Harness& h) {
    TourResult result;
    auto& s = *h.screens;
    h.startUp();
    if (!top(h) || top(h)->name() != "mainmenu") result.stuck.push_back("start-up");
    auto& menu = s.mainmenu.ui();

    // Every roll-over, including the lit quit button.
    for (int n = 1; n <= 10; ++n) {
        h.moveTo(menu.image(n));
        h.run(120);
    }
    h.move(h.pixelRect(s.mainmenu).x + 3, h.pixelRect(s.mainmenu).y + 470);
    h.run(60);

    // Each page, a while on it, and back by its return button. A page's controls are made
    // anew at each load, so they are looked up once it is open.
    struct Page {
        int hotSpot;
        ui::Form& form;
        std::function<const platform::Control&()> back;
    };
    const Page pages[] = {
        {1, s.costs1, [&]() -> const platform::Control& { return s.costs1.ui().Image1; }},
        {2, s.wheregetorvanta, [&]() -> const platform::Control& { return s.wheregetorvanta.ui().Image1; }},
        {3, s.installscrnsaver, [&]() -> const platform::Control& { return s.installscrnsaver.ui().Image1; }},
        {4, s.whatsorvanta1, [&]() -> const platform::Control& { return s.whatsorvanta1.ui().Image1; }},
        {5, s.gameslist, [&]() -> const platform::Control& { return s.gameslist.ui().Image1; }},
        {6, s.jargon, [&]() -> const platform::Control& { return s.jargon.ui().Image3; }},
    };
    for (const Page& p : pages) {
        clickOn(h, menu.image(p.hotSpot), 600);
        if (!p.form.loaded()) {
            result.stuck.push_back("page " + std::to_string(p.hotSpot) + " did not open");
            continue;
        }
        if (p.hotSpot == 3) clickOn(h, s.installscrnsaver.ui().Image2, 200);
        if (p.hotSpot == 6) {
            clickOn(h, s.jargon.ui().Image2, 200);
            clickOn(h, s.jargon.ui().Image1, 200);
        }
        clickOn(h, p.back(), 300);
        if (p.form.loaded() || !runUntilOnTop(h, "mainmenu", 2000))
            result.stuck.push_back("page " + std::to_string(p.hotSpot) + " did not close");
    }

    // The tutorial: every button's roll-over, then each lesson chain to its end.
    clickOn(h, menu.image(8), 400);
    if (!runUntilOnTop(h, "TutorialMenu", 2000)) {
        result.stuck.push_back("tutorial menu");
        return result;
    }
    auto& tm = s.TutorialMenu.ui();
    for (int n = 1; n <= 14; ++n) {
        h.moveTo(tm.button(n));
        h.run(30);
    }
    h.moveTo(tm.quitbut);
    h.run(30);
    for (int n = 1; n <= 14; ++n) {
        clickOn(h, tm.button(n), 100);
        // The fast start runs ten screens; no chain takes longer.
        if (!runUntilOnTop(h, "TutorialMenu", 400'000))
            result.stuck.push_back("lesson " + std::string(tutorial::kLessonButtons[n - 1].name));
    }
    clickOn(h, tm.quitbut, 500);
    if (!runUntilOnTop(h, "mainmenu", 2000)) result.stuck.push_back("tutorial quit");
    result.mainMenuAtEnd = s.mainmenu.loaded() && top(h) && top(h)->name() == "mainmenu";
    return result;
}

void quitFromMainMenu(Harness& h) {
    h.clickOn(h.screens->mainmenu.ui().image(7));
    h.run(1);
}

} // namespace testing_support
