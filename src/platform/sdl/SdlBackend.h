#pragma once
// The real display: one borderless window the size of the desktop at 0, 0, into which the
// window manager's composed frame is copied region by region. It turns SDL's events into
// raw input (Windows-style key codes, buttons 1 left, 2 right, 4 middle), sets the system
// arrow and hourglass cursors and shows the modal message box. A quit event (the window
// closed, or one pushed by requestQuit) also goes to the quit handler at once, while the
// input waits in the Display's queue. It does not compose, hit-test or stack anything:
// that is the Display's work.

#include "platform/DisplayBackend.h"

#include <functional>
#include <memory>
#include <optional>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class SdlBackend final : public DisplayBackend {
public:
    // nullptr and the reason when no display can be opened (no DISPLAY, no video driver).
    static std::unique_ptr<SdlBackend> create(std::string* error);
    ~SdlBackend() override;

    Point size() const override { return size_; }
    void present(const Bitmap& frame, const std::vector<Rect>& regions) override;
    void pollInput(std::vector<RawInput>& out) override;
    void waitForInput(Millis timeoutMs) override;
    void setCursor(int pointer) override;
    void messageBox(const std::string& title, const std::string& text) override;

    // Runs on the user-interface thread when a quit event is taken from SDL's queue.
    void setQuitHandler(std::function<void()> handler) { onQuit_ = std::move(handler); }
    // Puts a quit event in SDL's queue and wakes a wait; safe from any thread.
    void requestQuit();

private:
    struct Video;
    struct WindowDestroy {
        void operator()(SDL_Window* w) const;
    };
    struct CursorFree {
        void operator()(SDL_Cursor* c) const;
    };
    using CursorPtr = std::unique_ptr<SDL_Cursor, CursorFree>;

    SdlBackend() = default;
    void translate(const SDL_Event& ev, std::vector<RawInput>& out);

    std::unique_ptr<Video> video_; // first: it outlives the window and cursors
    std::unique_ptr<SDL_Window, WindowDestroy> window_;
    CursorPtr arrow_, hourglass_;
    SDL_Surface* surface_ = nullptr; // owned by the window
    Point size_;
    int cursor_ = -1;
    // The event a wait took from the queue, handed out by the next poll.
    std::unique_ptr<SDL_Event> event_;
    bool waited_ = false;
    // SDL has pumped and nothing has read the display's socket since: nothing waits
    // anywhere but in SDL's own queue.
    bool upToDate_ = false;
    int xfd_ = -1;           // the X display's socket, or -1 off X11
    int wake_[2] = {-1, -1}; // written by requestQuit to end a wait on xfd_
    std::function<void()> onQuit_;
};

} // namespace platform
