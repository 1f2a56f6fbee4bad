/*
 * Holds a window's bounds, look and place on the display, and paints it with its controls. Setters
 * that change the look turn the affected area into pixels and pass it to invalidate, which drops
 * it unless the window is visible and attached. Construction attaches the window to the display
 * and yields its handle; detach undoes that once, by call or by destruction.
 */
#include "platform/Window.h"

#include "platform/Display.h"
#include "platform/Timer.h"

namespace platform {

Window::Window(Display& display, std::string name, OleColour back)
    : display_(&display), name_(std::move(name)), back_(back) {
    handle_ = display_->attach(*this);
}

Window::~Window() {
    detach();
}

void Window::detach() {
    if (detached_) return;
    // The window does not own its timers, so an adopted timer must still exist here.
    for (Timer* t : timers_)
        t->detach();
    timers_.clear();
    display_->detach(*this);
    visible_ = false;
    detached_ = true;
}

Rect Window::pixelRect() const {
    // While this flag is set, setBounds changes the stored twips but not the rectangle.
    if (maximised_) return {0, 0, display_->sizePixels().x, display_->sizePixels().y};
    return {twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_), twipsToPixels(height_)};
}

void Window::setBounds(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Taken before the new values go in, so that the area the window leaves is repainted too.
    Rect before = pixelRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Rect after = pixelRect();
    // Sub-pixel moves (half twips, or the same place set again) cost nothing.
    if (after != before) invalidate(before.united(after));
}

void Window::maximise() {
    maximised_ = true;
    Point s = display_->sizePixels();
    left_ = top_ = 0;
    width_ = pixelsToTwips(s.x);
    height_ = pixelsToTwips(s.y);
    invalidate(pixelRect());
}

void Window::setBackColour(OleColour c) {
    if (c == back_) return;
    back_ = c;
    invalidate(pixelRect());
}

void Window::setPicture(Picture p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    invalidate(pixelRect());
}

void Window::setMousePointer(int p) {
    if (p == pointer_) return;
    pointer_ = p;
    if (!detached_) display_->updatePointer();
}

Point Window::clientOrigin() const {
    Rect r = pixelRect();
    return {r.x, r.y};
}

Rect Window::clientRect() const {
    return pixelRect();
}

void Window::invalidate(const Rect& r) const {
    if (visible_ && !detached_) display_->invalidate(r, *this);
}

void Window::paint(PaintContext& ctx) const {
    Rect clip = ctx.clip.intersected(pixelRect());
    if (clip.empty()) return;
    ctx.target.fill(clip, resolveColour(back_));
    if (picture_) {
        Rect r = pixelRect();
        ctx.target.blit(*picture_, r.x, r.y, clip);
    }
    PaintContext child{ctx.target, clip, ctx.text};
    const auto& kids = children();
    // Painting from last to first leaves the first child on top where children overlap.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->visible()) (*it)->paint(child);
}

} // namespace platform
