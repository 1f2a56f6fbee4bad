#include "platform/sdl/SdlBackend.h"

#include "platform/Controls.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

// The X display's socket under the window, or -1 (at the end of the file: X11's headers
// define names that clash with ours).
int displaySocket(SDL_Window* window);

// Windows virtual key codes for the keys a screen may ask about; 0 for the others.
struct KeyRange {
    SDL_Keycode first, last;
    int code; // of first; the others follow in order
};
constexpr KeyRange kKeyRanges[] = {
    {SDLK_a, SDLK_z, 'A'},
    {SDLK_0, SDLK_9, '0'},
    {SDLK_F1, SDLK_F12, 112},
    {SDLK_KP_1, SDLK_KP_9, 97},
};

struct KeyCode {
    SDL_Keycode key;
    int code;
};
constexpr KeyCode kKeyCodes[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},          {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},          {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},          {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},          {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},       {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

int virtualKey(SDL_Keycode k) {
    for (const KeyRange& r : kKeyRanges)
        if (k >= r.first && k <= r.last) return r.code + (k - r.first);
    for (const KeyCode& c : kKeyCodes)
        if (c.key == k) return c.code;
    return 0;
}

// Shift is 1, Ctrl 2 and Alt 4, for the left or right key alike; Ctrl with Shift gives 3.
int shiftMask(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

// Kinds that pass no button carry 1; a mouse move overwrites it with its own mask.
RawInput input(InputKind kind, Point at = {}, int button = 1) {
    RawInput in;
    in.kind = kind;
    in.at = at;
    in.button = button;
    return in;
}

// The results are bits, unlike SDL's running numbers, in which middle is 2 and right is 3. They
// match the mask built for mouse moves. 0 marks a button that translate drops.
int buttonOf(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// The video subsystem, held while the window lives. SDL counts its subsystem starts, so
// the audio side may hold its own.
struct SdlBackend::Video {
    Video() = default;
    // Pairs with the successful start in create; a Video made without one would take away a start
    // that someone else counts on.
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void SdlBackend::WindowDestroy::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void SdlBackend::CursorFree::operator()(SDL_Cursor* c) const {
    SDL_FreeCursor(c);
}

std::unique_ptr<SdlBackend> SdlBackend::create(std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // The window surface is all we draw to; through software GL its start is slow.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The program watches its signals itself, so that a blocking wait notices them too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a Wayland session only X11 can give us a window; probing the others only
    // adds their complaints to the one line we print.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
        const char* display = SDL_getenv("DISPLAY");
        if (!display || !*display) return fail("cannot open the display: DISPLAY is not set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("cannot open the display: ") + SDL_GetError());
    std::unique_ptr<SdlBackend> b(new SdlBackend);
    b->event_ = std::make_unique<SDL_Event>();
    b->video_ = std::make_unique<Video>();
    // With no display SDL falls back to drivers that show nothing and take no input; they
    // are only good when asked for by name (tests, screenshots).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        const char* display = SDL_getenv("DISPLAY");
        return fail(std::string("cannot open the display: ") +
                    (display && *display ? std::string("no window system at DISPLAY=") + display
                                         : std::string("DISPLAY is not set")));
    }

    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return fail(std::string("cannot read the display size: ") + SDL_GetError());
    b->window_.reset(SDL_CreateWindow("Orvanta", 0, 0, mode.w, mode.h,
                                      SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_SKIP_TASKBAR));
    if (!b->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
    b->size_ = {mode.w, mode.h};
    b->surface_ = SDL_GetWindowSurface(b->window_.get());
    if (!b->surface_) return fail(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_StopTextInput();
    // On X11 an idle wait is a poll of the display's socket: SDL's own wait pumps the
    // whole window system on every call, which costs more than the rest of a turn.
    b->xfd_ = displaySocket(b->window_.get());
    if (b->xfd_ >= 0 && pipe2(b->wake_, O_CLOEXEC | O_NONBLOCK) != 0) b->xfd_ = -1;

    // Some video drivers have no cursors; the pointer then stays whatever the system shows.
    b->arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    b->hourglass_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
    b->setCursor(pointers::Arrow);
    return b;
}

SdlBackend::~SdlBackend() {
    if (wake_[0] >= 0) close(wake_[0]);
    if (wake_[1] >= 0) close(wake_[1]);
}

void SdlBackend::present(const Bitmap& frame, const std::vector<Rect>& regions) {
    if (!surface_) surface_ = SDL_GetWindowSurface(window_.get());
    if (!surface_ || frame.empty()) return;
    const Rect bounds =
        Rect{0, 0, surface_->w, surface_->h}.intersected({0, 0, frame.width(), frame.height()});
    std::vector<SDL_Rect> rects;
    rects.reserve(regions.size());
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    for (const Rect& region : regions) {
        Rect r = region.intersected(bounds);
        if (r.empty()) continue;
        const void* src = frame.row(r.y) + r.x;
        void* dst = static_cast<std::uint8_t*>(surface_->pixels) +
                    static_cast<std::size_t>(r.y) * surface_->pitch +
                    static_cast<std::size_t>(r.x) * surface_->format->BytesPerPixel;
        // A plain copy when the surface is ARGB8888 or XRGB8888, a conversion otherwise.
        Uint32 srcFormat = surface_->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                              : SDL_PIXELFORMAT_ARGB8888;
        SDL_ConvertPixels(r.w, r.h, srcFormat, src, frame.width() * 4, surface_->format->format, dst,
                          surface_->pitch);
        rects.push_back({r.x, r.y, r.w, r.h});
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
        // Its round trip may have read events off the socket into the library's queue.
        upToDate_ = false;
    }
}

void SdlBackend::translate(const SDL_Event& ev, std::vector<RawInput>& out) {
    switch (ev.type) {
    case SDL_QUIT:
        if (onQuit_) onQuit_();
        out.push_back(input(InputKind::Quit));
        break;
    case SDL_MOUSEMOTION: {
        RawInput in = input(InputKind::MouseMove, {ev.motion.x, ev.motion.y});
        in.button = ((ev.motion.state & SDL_BUTTON_LMASK) ? 1 : 0) |
                    ((ev.motion.state & SDL_BUTTON_RMASK) ? 2 : 0) |
                    ((ev.motion.state & SDL_BUTTON_MMASK) ? 4 : 0);
        in.shift = shiftMask(SDL_GetModState());
        out.push_back(in);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = buttonOf(ev.button.button);
        if (!button) break;
        RawInput in = input(ev.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp,
                            {ev.button.x, ev.button.y}, button);
        in.shift = shiftMask(SDL_GetModState());
        out.push_back(in);
        break;
    }
    case SDL_KEYDOWN: {
        int key = virtualKey(ev.key.keysym.sym);
        if (!key) break;
        RawInput in = input(InputKind::KeyDown);
        SDL_GetMouseState(&in.at.x, &in.at.y);
        in.keyCode = key;
        in.shift = shiftMask(ev.key.keysym.mod);
        out.push_back(in);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The old surface is gone; the new one starts empty.
            surface_ = SDL_GetWindowSurface(window_.get());
            out.push_back(input(InputKind::Expose));
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            out.push_back(input(InputKind::Expose));
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void SdlBackend::pollInput(std::vector<RawInput>& out) {
    if (waited_) {
        translate(*event_, out);
        waited_ = false;
    }
    // One pump for the whole drain (each SDL_PollEvent would pump the window system
    // again), and none when the last wait left SDL's queue up to date. Events other
    // threads push need no pump.
    if (!upToDate_) SDL_PumpEvents();
    upToDate_ = true;
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        translate(ev, out);
}

void SdlBackend::waitForInput(Millis timeoutMs) {
    if (waited_) return;
    int ms = static_cast<int>(std::clamp<Millis>(timeoutMs, 0, Millis{60'000}));
    if (SDL_PeepEvents(event_.get(), 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        waited_ = true;
        return;
    }
    if (xfd_ < 0 || !upToDate_) {
        // It pumps before it returns, with or without an event.
        waited_ = SDL_WaitEventTimeout(event_.get(), ms) == 1;
        upToDate_ = true;
        return;
    }
    // Nothing is queued anywhere (the last pump emptied the library's queue and nothing
    // has read the socket since): sleep until the display sends something or a quit is pushed.
    pollfd fds[2] = {{xfd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, ms) <= 0) return;
    if (fds[1].revents & POLLIN) {
        char drain[64];
        while (read(wake_[0], drain, sizeof drain) > 0) {
        }
    }
    if (fds[0].revents) {
        SDL_PumpEvents();
        upToDate_ = true;
    }
}

void SdlBackend::requestQuit() {
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    if (wake_[1] >= 0) {
        char one = 1;
        [[maybe_unused]] ssize_t n = write(wake_[1], &one, 1);
    }
}

void SdlBackend::setCursor(int pointer) {
    if (pointer == cursor_) return;
    cursor_ = pointer;
    upToDate_ = false;
    SDL_Cursor* c = pointer == pointers::Hourglass ? hourglass_.get() : arrow_.get();
    if (c) SDL_SetCursor(c);
}

void SdlBackend::messageBox(const std::string& title, const std::string& text) {
    upToDate_ = false;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get()) == 0)
        return;
    std::string line = title + ": " + text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::cerr << line << " (no message box: " << SDL_GetError() << ")\n";
}

} // namespace platform

#include <SDL2/SDL_syswm.h>

namespace platform {
namespace {
int displaySocket(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    return ConnectionNumber(info.info.x11.display);
}
} // namespace
} // namespace platform
