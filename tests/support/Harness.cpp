#include "support/Harness.h"

#include "platform/Paths.h"
#include "platform/Window.h"

#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {
// Throws instead of returning null because the constructor dereferences the font for the display.
std::unique_ptr<platform::SdlTextRenderer> makeFont() {
    std::string error;
    auto f = platform::SdlTextRenderer::create(&error);
    if (!f) throw std::runtime_error("no font: " + error);
    return f;
}
} // namespace

std::string Harness::buildFolder() {
    return ORVANTA_BUILD_DIR;
}

Harness::Harness(HarnessOptions options)
    : backend(options.display), font(makeFont()), display(backend, *font, loop),
      mci(platform::MciServices{loop, audio, &video, &display, &report}),
      process(options.programFolder.empty() ? buildFolder() : options.programFolder), sys{clock,    loop,
                                                                                          display,  mci,
                                                                                          pictures, process},
      folder_(options.programFolder.empty() ? buildFolder() : options.programFolder) {
    mci.observer = [this](std::string_view text, std::string_view reply, std::uint32_t result) {
        commands.push_back({clock.now(), std::string(text), std::string(reply), result});
    };
    platform::checkMediaFolder(folder_, report);
    screens = std::make_unique<app::Screens>(sys);
}

Harness::~Harness() {
    // commands is declared after screens and would be destroyed first; dropping the observer and
    // then the screens here keeps a late command from reaching it.
    mci.observer = nullptr;
    screens.reset();
}

platform::Point Harness::centre(const platform::Control& c) {
    platform::Rect r = c.pixelRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void Harness::moveTo(const platform::Control& c) {
    platform::Point p = centre(c);
    move(p.x, p.y);
}

void Harness::clickOn(const platform::Control& c) {
    platform::Point p = centre(c);
    move(p.x, p.y);
    click(p.x, p.y);
}

void Harness::pressOnAndReleaseAt(const platform::Control& c, platform::Point at) {
    platform::Point p = centre(c);
    move(p.x, p.y);
    press(p.x, p.y);
    move(at.x, at.y);
    release(at.x, at.y);
}

void Harness::clickAt(platform::Point p) {
    move(p.x, p.y);
    click(p.x, p.y);
    loop.runFor(0);
}

void Harness::pressAt(platform::Point p) {
    move(p.x, p.y);
    press(p.x, p.y);
    loop.runFor(0);
}

void Harness::releaseAt(platform::Point p) {
    release(p.x, p.y);
    loop.runFor(0);
}

void Harness::hoverAt(platform::Point p) {
    move(p.x, p.y);
    loop.runFor(0);
}

void Harness::pressAndReleaseAt(const platform::Control& c, platform::Point at) {
    pressOnAndReleaseAt(c, at);
    loop.runFor(0);
}

std::vector<std::string> Harness::since(std::size_t mark) const {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < commands.size(); ++i)
        out.push_back(commands[i].text);
    return out;
}

bool Harness::sentSince(std::size_t mark, std::string_view text) const {
    for (std::size_t i = mark; i < commands.size(); ++i)
        if (commands[i].text == text) return true;
    return false;
}

// Searches afresh after each replacement until no {F} is left; text without one comes back
// unchanged.
std::string Harness::withFolder(std::string_view text) const {
    std::string out(text);
    for (std::size_t p; (p = out.find("{F}")) != std::string::npos;)
        out.replace(p, 3, folder_);
    return out;
}

platform::Rect Harness::pixelRect(ui::Form& f) {
    return {platform::twipsToPixels(f.Left()), platform::twipsToPixels(f.Top()),
            platform::twipsToPixels(f.Width()), platform::twipsToPixels(f.Height())};
}

std::vector<std::string> reportLines(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("orvanta: ")) out.push_back(line);
    return out;
}

} // namespace testing_support
