#include "platform/Display.h"

#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {
// Beyond this many separate regions one bounding region is cheaper to compose and present.
constexpr std::size_t kMaxRegions = 16;

// Children are tried front to back, so the first match wins, and a container gives way to a child
// of its own under the point. rect receives the bounds of the control found and stays untouched
// when there is none.
const Control* hitControl(const Container& c, Point p, Rect& rect) {
    for (const Control* child : c.children()) {
        if (!child->visible() || !child->enabled()) continue;
        Rect r = child->pixelRect();
        if (!r.contains(p)) continue;
        if (auto* inner = const_cast<Control*>(child)->asContainer()) {
            if (const Control* deeper = hitControl(*inner, p, rect)) return deeper;
        }
        rect = r;
        return child;
    }
    return nullptr;
}

// Compares addresses without following target, so it can be asked about a control that has since
// been destroyed.
bool containsControl(const Container& c, const Control* target) {
    for (const Control* child : c.children()) {
        if (child == target) return true;
        if (auto* inner = const_cast<Control*>(child)->asContainer())
            if (containsControl(*inner, target)) return true;
    }
    return false;
}

// Relative to the rectangle found by the hit test. During a drag the result can be negative or
// beyond the control's size.
MouseArgs argsFor(const RawInput& in, const Rect& origin) {
    return {in.button, in.shift, pixelsToTwips(in.at.x - origin.x), pixelsToTwips(in.at.y - origin.y)};
}

} // namespace

Display::Display(DisplayBackend& backend, const TextRenderer& text, EventLoop& loop)
    : backend_(backend), text_(text), loop_(loop), size_(backend.size()),
      frame_(size_.x, size_.y, 0xFF000000) {
    loop_.setEventSource(this);
    // Marks the whole display, so the first present draws all of it.
    invalidate({0, 0, size_.x, size_.y});
}

Display::~Display() {
    loop_.setEventSource(nullptr);
    // Windows that outlive the display must not call it; this flag is what
    // Control::setMousePointer tests first.
    for (Window* w : windows_)
        w->detached_ = true;
}

int Display::attach(Window& w) {
    windows_.push_back(&w);
    // Handles count upwards and are not handed out again, so a queued event for a closed window
    // cannot reach a newer one, even at the same address.
    return nextHandle_++;
}

void Display::detach(Window& w) {
    auto it = std::find(windows_.begin(), windows_.end(), &w);
    if (it == windows_.end()) return;
    if (w.visible_) invalidate(w.pixelRect());
    // Removed before a successor is sought, so that the closing window cannot be chosen again. A
    // second detach finds nothing and returns above.
    windows_.erase(it);
    overlays_.erase(w.handle_);
    if (active_ == &w) {
        active_ = nullptr;
        // The window beneath becomes the active one, as when a desktop window closes.
        for (auto r = windows_.rbegin(); r != windows_.rend(); ++r) {
            if ((*r)->visible_ && (*r)->enabled_) {
                activate(*r);
                break;
            }
        }
    }
}

void Display::show(Window& w) {
    if (w.detached_) return;
    auto it = std::find(windows_.begin(), windows_.end(), &w);
    // The last place is the front. A window already there keeps it and is not repainted for the
    // move.
    if (it != windows_.end() && it + 1 != windows_.end()) {
        windows_.erase(it);
        windows_.push_back(&w);
        invalidate(w.pixelRect());
    }
    if (!w.visible_) {
        w.visible_ = true;
        invalidate(w.pixelRect());
    }
    // The handlers run here may close the window, so w is not used after this call.
    activate(&w);
    // A window appears when it is shown, also in the middle of a long handler (the splash
    // stays in view while its greeting blocks the thread).
    presentIfDirty();
}

void Display::activate(Window* w) {
    if (w == active_ || !w) return;
    // Set before the handlers run, so that one which activates the same window again returns at
    // once. The handle is copied because w may be gone after the first handler.
    active_ = w;
    int handle = w->handle_;
    if (w->onActivate) w->onActivate();
    // The activation handler may have closed the window.
    if (Window* still = findWindow(handle); still && still->onGotFocus) still->onGotFocus();
}

void Display::refresh(Window& w) {
    if (!w.visible_ || w.detached_) return;
    invalidate(w.pixelRect());
    // Draws now instead of waiting for the loop, so a handler that keeps the thread busy can still
    // show its progress.
    presentIfDirty();
}

Window* Display::findWindow(int handle) const {
    for (Window* w : windows_)
        if (w->handle_ == handle) return w;
    return nullptr;
}

std::vector<Window*> Display::stack() const {
    std::vector<Window*> out;
    for (Window* w : windows_)
        if (w->visible_) out.push_back(w);
    return out;
}

Window* Display::topmost() const {
    for (auto r = windows_.rbegin(); r != windows_.rend(); ++r)
        if ((*r)->visible_) return *r;
    return nullptr;
}

void Display::setOverlay(int handle, const Rect& dest, Picture frame) {
    Window* w = findWindow(handle);
    if (!w) return;
    Point o = w->clientOrigin();
    Rect area = dest.translated(o.x, o.y).intersected(w->pixelRect());
    auto& ov = overlays_[handle];
    // Where the previous frame stood, to be repainted together with the new place; otherwise a
    // smaller or moved overlay would leave its old pixels behind.
    Rect before = ov.dest.translated(o.x, o.y).intersected(w->pixelRect());
    ov.dest = dest;
    ov.frame = std::move(frame);
    if (w->visible_) invalidate(before.united(area));
}

void Display::clearOverlay(int handle) {
    auto it = overlays_.find(handle);
    if (it == overlays_.end()) return;
    if (Window* w = findWindow(handle); w && w->visible_) {
        Point o = w->clientOrigin();
        invalidate(it->second.dest.translated(o.x, o.y));
    }
    overlays_.erase(it);
}

void Display::messageBox(const std::string& title, const std::string& text) {
    // Brings the frame up to date before the box appears over it.
    presentIfDirty();
    loop_.block([] { return Millis{0}; });
    backend_.messageBox(title, text);
}

void Display::invalidate(const Rect& r) {
    Rect c = r.intersected({0, 0, size_.x, size_.y});
    if (c.empty()) return;
    // Keeps the list free of nested regions: one already covered is dropped here, and those which
    // the new one covers are erased below.
    for (const Rect& d : dirty_)
        if (d.intersected(c) == c) return;
    std::erase_if(dirty_, [&c](const Rect& d) { return c.intersected(d) == d; });
    dirty_.push_back(c);
    // The seventeenth region folds them all into their bounding rectangle, which may repaint
    // unchanged pixels in between.
    if (dirty_.size() > kMaxRegions) {
        Rect all;
        for (const Rect& d : dirty_)
            all = all.united(d);
        dirty_.assign(1, all);
    }
}

void Display::invalidate(const Rect& r, const Window& from) {
    auto it = std::find(windows_.begin(), windows_.end(), &from);
    if (it == windows_.end()) return;
    // Windows after this one lie in front of it. One of them must cover r alone; two covering half
    // each do not count, and the region is then repainted needlessly but correctly.
    for (++it; it != windows_.end(); ++it)
        if ((*it)->visible_ && (*it)->pixelRect().intersected(r) == r) return; // hidden beneath
    invalidate(r);
}

void Display::compose(const Rect& r) {
    frame_.fill(r, 0xFF000000);
    PaintContext ctx{frame_, r, text_};
    // Windows are opaque: painting starts at the topmost one that covers the whole region.
    auto first = windows_.begin();
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        if ((*it)->visible_ && (*it)->pixelRect().intersected(r) == r) first = it;
    for (auto it = first; it != windows_.end(); ++it) {
        Window* w = *it;
        if (!w->visible_) continue;
        Rect wr = w->pixelRect();
        if (wr.intersected(r).empty()) continue;
        w->paint(ctx);
        if (auto ov = overlays_.find(w->handle_); ov != overlays_.end() && ov->second.frame) {
            Point o = w->clientOrigin();
            frame_.blitScaled(*ov->second.frame, ov->second.dest.translated(o.x, o.y), r.intersected(wr));
        }
    }
    composedPixels_ += static_cast<unsigned long long>(r.w) * r.h;
}

void Display::presentIfDirty() {
    if (dirty_.empty()) return;
    // What lies under a mouse that stands still changes only with what is drawn.
    updateCursor(mouse_);
    std::vector<Rect> regions;
    // Emptying dirty_ first means that a region invalidated during composing waits for the next
    // present instead of changing the list being walked.
    regions.swap(dirty_);
    for (const Rect& r : regions)
        compose(r);
    backend_.present(frame_, regions);
    ++presents_;
}

const Bitmap& Display::frame() {
    presentIfDirty();
    return frame_;
}

Window* Display::topmostAt(Point p) const {
    for (auto r = windows_.rbegin(); r != windows_.rend(); ++r)
        if ((*r)->visible_ && (*r)->pixelRect().contains(p)) return *r;
    return nullptr;
}

Display::Target Display::hitTest(Point p) const {
    Target t;
    Window* w = topmostAt(p);
    // The windows beneath are not tried, so a disabled window also shields whatever it covers.
    if (!w || !w->enabled_) return t; // a disabled window takes no input
    t.handle = w->handle_;
    // Stands when no control is hit; otherwise hitControl replaces it with the control's own
    // bounds.
    t.controlRect = w->pixelRect();
    if (const Control* c = hitControl(*w, p, t.controlRect)) t.control = c;
    return t;
}

bool Display::controlAlive(const Window& w, const Control* c) const {
    return !c || containsControl(w, c);
}

// The deepest own pointer on the way from the window down to the control under p: an
// image without a pointer of its own shows its picture box's, the box its window's.
int Display::pointerAt(Point p) const {
    Window* w = topmostAt(p);
    if (!w) return pointers::Arrow;
    int pointer = w->pointer_;
    const Container* c = w;
    while (c) {
        const Control* under = nullptr;
        for (const Control* child : c->children()) {
            if (child->visible() && child->enabled() && child->pixelRect().contains(p)) {
                under = child;
                break;
            }
        }
        if (!under) break;
        // Zero leaves the pointer inherited from further out in place, and if nothing sets one the
        // arrow is used at the end.
        if (under->mousePointer()) pointer = under->mousePointer();
        c = const_cast<Control*>(under)->asContainer();
    }
    return pointer ? pointer : pointers::Arrow;
}

void Display::updateCursor(Point p) {
    int pointer = pointerAt(p);
    // The backend hears of changes only, however often the mouse moves.
    if (pointer != cursor_) {
        cursor_ = pointer;
        backend_.setCursor(pointer);
    }
}

void Display::collectInput(std::deque<std::function<void()>>& queue) {
    std::vector<RawInput> raw;
    backend_.pollInput(raw);
    // Move, move, press, move gives the second move, the press and the last move: a button event
    // between moves keeps its place in the order.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Moves coalesce, as the window system's do: of several pending moves in a row
        // only the latest reaches a handler.
        if (raw[i].kind == InputKind::MouseMove && i + 1 < raw.size() &&
            raw[i + 1].kind == InputKind::MouseMove)
            continue;
        route(raw[i], queue);
    }
}

void Display::waitForInput(Millis timeoutMs) {
    backend_.waitForInput(timeoutMs);
}

void Display::route(const RawInput& in, std::deque<std::function<void()>>& queue) {
    // Wraps a handler call so that window and control are looked up when it runs, not when it is
    // queued. An earlier event in the same queue may have removed either, and then the call is
    // dropped.
    auto deliver = [this](Target t, auto fn) {
        return [this, t, fn]() {
            Window* w = findWindow(t.handle);
            if (!w || w->detached_ || !controlAlive(*w, t.control)) return;
            fn(*w, const_cast<Control*>(t.control));
        };
    };
    switch (in.kind) {
    case InputKind::Quit:
        queue.push_back([this] { loop_.quit(); });
        return;
    case InputKind::Expose:
        invalidate({0, 0, size_.x, size_.y});
        return;
    case InputKind::MouseMove: {
        mouse_ = in.at;
        updateCursor(mouse_);
        // While a button is held, moves go to the pressed target even outside its bounds, measured
        // from the rectangle it had at the press.
        Target t = pressing_ ? pressed_ : hitTest(in.at);
        if (!t.handle) return;
        MouseArgs a = argsFor(in, t.controlRect);
        queue.push_back(deliver(t, [a](Window& w, Control* c) {
            if (c) {
                if (c->onMouseMove) c->onMouseMove(a);
            } else if (w.onMouseMove) {
                w.onMouseMove(a);
            }
        }));
        return;
    }
    case InputKind::MouseDown: {
        mouse_ = in.at;
        updateCursor(mouse_);
        Target t = hitTest(in.at);
        if (!t.handle) return;
        // Recorded while routing, not in the queued call, so that a release in the same batch
        // already finds its press.
        pressing_ = true;
        pressed_ = t;
        MouseArgs a = argsFor(in, t.controlRect);
        queue.push_back(deliver(t, [this, a, h = t.handle](Window& w, Control* c) {
            // Activation comes first, so the window's activation handlers have run before it sees
            // the press.
            activate(&w);
            // The activation handler may have closed the window or reloaded its controls.
            Window* still = findWindow(h);
            if (!still || (c && !controlAlive(*still, c))) return;
            if (c) {
                if (c->onMouseDown) c->onMouseDown(a);
            } else if (w.onMouseDown) {
                w.onMouseDown(a);
            }
        }));
        return;
    }
    case InputKind::MouseUp: {
        mouse_ = in.at;
        updateCursor(mouse_);
        // A release whose press hit no target belongs to nobody and is ignored.
        if (!pressing_) return;
        pressing_ = false;
        Target t = pressed_;
        Target over = hitTest(in.at);
        // A click needs the release over the same window and control as the press. The pressed
        // target gets its mouse-up either way.
        bool click = over.handle == t.handle && over.control == t.control;
        MouseArgs a = argsFor(in, t.controlRect);
        queue.push_back(deliver(t, [this, a, click, h = t.handle](Window& w, Control* c) {
            if (c) {
                if (c->onMouseUp) c->onMouseUp(a);
            } else if (w.onMouseUp) {
                w.onMouseUp(a);
            }
            if (!click) return;
            // The mouse-up handler may have closed the window or removed the control, so both are
            // checked again before the click.
            Window* still = findWindow(h);
            if (!still || (c && !controlAlive(*still, c))) return;
            if (c) {
                if (c->onClick) c->onClick();
            } else if (w.onClick) {
                w.onClick();
            }
        }));
        return;
    }
    case InputKind::KeyDown: {
        int key = in.keyCode, shift = in.shift;
        // Keys go to whatever window is active when they are handled, to its first picture
        // box (which holds the focus on these screens) or else to the window itself.
        queue.push_back([this, key, shift]() {
            Window* w = active_;
            if (!w || w->detached_ || !w->enabled_) return;
            for (Control* c : w->children()) {
                if (c->asContainer() && c->visible() && c->enabled()) {
                    // The first usable picture box takes the key even without a handler; neither
                    // later boxes nor the window see it then.
                    if (c->onKeyDown) c->onKeyDown(key, shift);
                    return;
                }
            }
            if (w->onKeyDown) w->onKeyDown(key, shift);
        });
        return;
    }
    }
}

} // namespace platform
