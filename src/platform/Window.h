#pragma once
// A borderless top-level window: one screen on the display. Its place and size are twips
// on the display; it has a background colour, a mouse pointer, an enabled flag and a
// numeric handle. The Display keeps the windows in a stack and decides which is active;
// a window never shows itself.

#include "platform/Controls.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Display;
class Timer;

class Window final : public Container {
public:
    Window(Display& display, std::string name, OleColour back = colours::ButtonFace);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    Display& display() const { return *display_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { setBounds(v, top_, width_, height_); }
    void setTop(double v) { setBounds(left_, v, width_, height_); }
    void setWidth(double v) { setBounds(left_, top_, v, height_); }
    void setHeight(double v) { setBounds(left_, top_, width_, v); }
    void setBounds(double left, double top, double width, double height);
    // Covers the whole display (the backdrop).
    void maximise();

    OleColour backColour() const { return back_; }
    void setBackColour(OleColour c);
    // A picture of the window itself, drawn at its top-left corner beneath its controls.
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    int mousePointer() const { return pointer_; }
    // Takes effect at once when the mouse is over the window, even before a blocking wait.
    void setMousePointer(int p);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool visible() const { return visible_; }

    // Display pixels.
    Rect pixelRect() const;

    std::function<void()> onActivate, onGotFocus, onClick;
    std::function<void(const MouseArgs&)> onMouseDown, onMouseUp, onMouseMove;
    std::function<void(int key, int shift)> onKeyDown;

    // Timers that die with the window.
    void adopt(Timer& t) { timers_.push_back(&t); }
    // Leaves the display for good: hidden, out of the stack, timers stopped.
    void detach();
    bool detached() const { return detached_; }

    Window& window() override { return *this; }
    Point clientOrigin() const override;
    Rect clientRect() const override;
    void paint(PaintContext& ctx) const;
    void invalidate(const Rect& r) const;

private:
    friend class Display;
    Display* display_;
    std::string name_;
    int handle_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    OleColour back_;
    Picture picture_;
    int pointer_ = pointers::Default;
    bool enabled_ = true;
    bool visible_ = false;
    bool maximised_ = false;
    bool detached_ = false;
    std::vector<Timer*> timers_;
};

} // namespace platform
