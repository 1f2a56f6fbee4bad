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
int virtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_NUMLOCKCLEAR:
        return 144;
    case SDLK_SCROLLLOCK:
        return 145;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return 0;
    }
}

int shiftMask(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

RawInput input(InputKind kind, Point at = {}, int button = 1) {
    RawInput in;
    in.kind = kind;
    in.at = at;
    in.button = button;
    return in;
}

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
