// The screensaver installer that the guide starts from its media folder: a normal window
// that says what it sets up (the service's screensaver "ovssaver") and closes after a few
// seconds, or at once on a click or a key. It installs nothing on this system. Without a
// display it says so on standard error and exits with status 1.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Window size in pixels; drawText centres its lines on this width.
constexpr int kWidth = 480;
constexpr int kHeight = 200;
// Milliseconds the window stays open when nobody closes it.
constexpr Uint32 kShowMs = 6000;
// A fixed path: where this font is missing, the window still opens but carries no text.
constexpr const char* kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The first entry is both the window title and the gold heading; the others form the white body.
constexpr std::array<std::string_view, 4> kLines{
    "Orvanta screensaver setup",
    "This sets up the Orvanta screensaver \"ovssaver\".",
    "When it is done, choose ovssaver as your screensaver",
    "in the display settings of your desktop.",
};

// Ties SDL to main's scope. It is declared first there, so it is destroyed last, after the window
// and renderer that need SDL. SDL_Quit may also run after a failed SDL_Init.
struct SdlSession {
    bool ok;
    SdlSession() : ok(SDL_Init(SDL_INIT_VIDEO) == 0) {}
    ~SdlSession() { SDL_Quit(); }
    // A copy would shut SDL down a second time.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Shuts SDL_ttf down only if it started. It must be declared before the font, so that the font is
// closed while the library is still up.
struct TtfSession {
    bool ok;
    TtfSession() : ok(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
};

// One deleter for the five SDL handle types; the pointer type picks the overload, and unique_ptr
// does not call it for null.
struct Free {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};
template <class T> using Owned = std::unique_ptr<T, Free>;

// Renders the line to a surface, turns that into a texture and copies it centred at y. If either
// step fails the line is skipped. The string_view is copied because SDL_ttf needs a terminated
// string.
void drawText(SDL_Renderer* renderer, TTF_Font* font, std::string_view line, int y, SDL_Color colour) {
    Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, std::string(line).c_str(), colour));
    if (!surface) return;
    Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return;
    SDL_Rect dest{(kWidth - surface->w) / 2, y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &dest);
}

// Repaints the whole window, so it serves the first showing and later exposures alike; with a null
// font only the background and the gold band appear.
void draw(SDL_Renderer* renderer, TTF_Font* font) {
    SDL_SetRenderDrawColor(renderer, 24, 12, 48, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 212, 175, 55, 255);
    SDL_Rect band{0, 0, kWidth, 6};
    SDL_RenderFillRect(renderer, &band);
    if (font) {
        drawText(renderer, font, kLines[0], 30, SDL_Color{212, 175, 55, 255});
        for (std::size_t i = 1; i < kLines.size(); ++i)
            drawText(renderer, font, kLines[i], 70 + static_cast<int>(i - 1) * 28,
                     SDL_Color{255, 255, 255, 255});
    }
    SDL_RenderPresent(renderer);
}

} // namespace

// Opens the window, then polls events until the time is up or the user closes it. Failures before
// the loop return 1, except a missing font; the locals then release whatever was opened, in
// reverse order.
int main() {
    SdlSession sdl;
    if (!sdl.ok) {
        std::fprintf(stderr, "setup: no display: %s\n", SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drivers that show nothing, unless they were asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER set to "dummy" and that driver running, the names match and the program
    // goes on; with the variable unset it stops here.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        std::fprintf(stderr, "setup: no display to open the window on\n");
        return 1;
    }
    Owned<SDL_Window> window(SDL_CreateWindow(std::string(kLines[0]).c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN));
    if (!window) {
        std::fprintf(stderr, "setup: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RaiseWindow(window.get());
    Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::fprintf(stderr, "setup: cannot draw in the window: %s\n", SDL_GetError());
        return 1;
    }
    TtfSession ttf;
    // A failed SDL_ttf start gives a null font too, so one check covers both cases.
    Owned<TTF_Font> font(ttf.ok ? TTF_OpenFont(kFont, 18) : nullptr);
    if (!font)
        std::fprintf(stderr, "setup: no font %s: %s; showing the window without text\n", kFont,
                     TTF_GetError());

    const Uint32 start = SDL_GetTicks();
    draw(renderer.get(), font.get());
    // The unsigned difference stays right when the tick counter wraps: from 4294967000 to 704 it
    // gives 1000.
    while (SDL_GetTicks() - start < kShowMs) {
        SDL_Event e;
        // The 100 ms limit brings the loop back to its time check even when no event arrives.
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        switch (e.type) {
        case SDL_QUIT:
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
            return 0;
        case SDL_WINDOWEVENT:
            // Drawing happens only once before the loop, so exposed contents have to be painted
            // again here.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) draw(renderer.get(), font.get());
            break;
        default:
            break;
        }
    }
    return 0;
}
