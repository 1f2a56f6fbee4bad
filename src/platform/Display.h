#pragma once
// Our own window manager over one full-display surface. It keeps the stack of screen
// windows (show puts a window on top and activates it, close uncovers what lies beneath),
// tracks the active window and raises activation on show and on a press on another
// window, routes raw input to the window and control under the mouse at the moment it
// arrives, composes only the regions that changed, and draws the video overlay that a
// media device attaches to a window. It knows nothing of the guide's screens.

#include "platform/Bitmap.h"
#include "platform/DisplayBackend.h"
#include "platform/EventLoop.h"
#include "platform/TextRenderer.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class Window;
class Control;

class Display final : public EventSource {
public:
    Display(DisplayBackend& backend, const TextRenderer& text, EventLoop& loop);
    ~Display() override;

    EventLoop& loop() { return loop_; }
    const TextRenderer& text() const { return text_; }
    DisplayBackend& backend() { return backend_; }

    // Display size in pixels and twips.
    Point sizePixels() const { return size_; }
    double widthTwips() const { return size_.x * kTwipsPerPixel; }
    double heightTwips() const { return size_.y * kTwipsPerPixel; }

    // Makes w visible, puts it above every other window and activates it.
    void show(Window& w);
    // Repaints w and what it covers at once.
    void refresh(Window& w);
    Window* active() const { return active_; }
    Window* findWindow(int handle) const;
    // Visible windows, bottom first.
    std::vector<Window*> stack() const;
    Window* topmost() const;

    // A picture drawn over window handle's inner area at dest (pixels relative to the
    // window), above its controls: the video a media device attached to that window.
    void setOverlay(int handle, const Rect& dest, Picture frame);
    void clearOverlay(int handle);

    void messageBox(const std::string& title, const std::string& text);

    // Sets the cursor for what lies under the mouse now (a pointer was changed).
    void updatePointer() { updateCursor(mouse_); }

    // While one lives nothing is presented; what changed meanwhile is presented as one
    // frame when the outermost one ends. For a run of changes whose steps must not be seen,
    // such as closing every lesson, where one unload shows a screen that a later one closes.
    class PresentHold {
    public:
        explicit PresentHold(Display& display) : display_(display) { ++display_.holds_; }
        ~PresentHold() {
            if (--display_.holds_ == 0) display_.presentIfDirty();
        }
        PresentHold(const PresentHold&) = delete;
        PresentHold& operator=(const PresentHold&) = delete;

    private:
        Display& display_;
    };

    // The composed display, for tests and screenshots; composes what is pending first
    // (while presenting is held: the frame presented last).
    const Bitmap& frame();
    // Marks a region of the display (pixels) as needing composition.
    void invalidate(const Rect& r);
    // The same for a change inside window from: nothing to do where a window above covers it.
    void invalidate(const Rect& r, const Window& from);
    // Composes and presents what changed (also called by the loop when idle), unless held.
    void presentIfDirty() override;
    // Presents at once what changed, even inside a blocking wait (a video's frames).
    void presentNow() { presentIfDirty(); }

    // EventSource
    void collectInput(std::deque<std::function<void()>>& queue) override;
    void waitForInput(Millis timeoutMs) override;

    // Counters for benchmarks and tests.
    unsigned long long composedPixels() const { return composedPixels_; }
    unsigned long long presents() const { return presents_; }

    // Window bookkeeping (Window's constructor and detach).
    int attach(Window& w);
    void detach(Window& w);

private:
    struct Target {
        int handle = 0;
        Control* control = nullptr; // checked against the window's controls at dispatch
        Rect controlRect;
    };
    struct Overlay {
        Rect dest;
        Picture frame;
    };

    void activate(Window* w);
    Target hitTest(Point p) const;
    Window* topmostAt(Point p) const;
    int pointerAt(Point p) const;
    // Raw input to the window and control it belongs to, as handlers queued for the loop.
    void route(const RawInput& in, std::deque<std::function<void()>>& queue);
    void routeMouseMove(const RawInput& in, std::deque<std::function<void()>>& queue);
    void routeMouseDown(const RawInput& in, std::deque<std::function<void()>>& queue);
    void routeMouseUp(const RawInput& in, std::deque<std::function<void()>>& queue);
    void routeKeyDown(const RawInput& in, std::deque<std::function<void()>>& queue);
    // A handler that runs fn on t's window and control if both still exist by then.
    std::function<void()> deliver(const Target& t, std::function<void(Window&, Control*)> fn);
    void trackMouse(Point at);
    void updateCursor(Point p);
    void compose(const Rect& r);
    bool controlAlive(const Window& w, const Control* c) const;

    DisplayBackend& backend_;
    const TextRenderer& text_;
    EventLoop& loop_;
    Point size_;
    Bitmap frame_;
    std::vector<Window*> windows_; // every attached window, bottom first
    Window* active_ = nullptr;
    int nextHandle_ = 0x1000;
    std::map<int, Overlay> overlays_;
    std::vector<Rect> dirty_;
    Target pressed_;
    bool pressing_ = false;
    Point mouse_{-1, -1};
    int cursor_ = -1;
    int holds_ = 0;
    unsigned long long composedPixels_ = 0;
    unsigned long long presents_ = 0;
};

} // namespace platform
