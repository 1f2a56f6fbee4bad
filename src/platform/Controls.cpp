/*
 * Places controls in their parents, tracks which pixels their changes affect and paints them.
 * Setters store the new value and pass a display rectangle to the window's invalidate; the drawing
 * happens later, when paint is called with a clip. A picture box is both control and container, so
 * painting descends through it with a clip narrowed at each level, and positions are found by
 * asking the parent for its origin.
 */
#include "platform/Controls.h"

#include "platform/Display.h"
#include "platform/TextLayout.h"
#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::uint32_t kDimText = 0xFF808080;
constexpr std::uint32_t kEmboss = 0xFFFFFFFF;
constexpr std::uint32_t kShadow = 0xFF808080;
constexpr std::uint32_t kDarkShadow = 0xFF404040;
constexpr std::uint32_t kLight = 0xFFFFFFFF;
constexpr std::uint32_t kFace = 0xFFC0C0C0;
} // namespace

// The parent keeps a plain pointer and owns nothing. Appending puts a new control behind its
// earlier siblings.
Control::Control(Container& parent, double left, double top, double width, double height)
    : parent_(&parent), left_(left), top_(top), width_(width), height_(height) {
    parent_->children_.push_back(this);
    changed();
}

// Uses the parent, so a control has to be destroyed before the container that holds it.
Control::~Control() {
    changed();
    std::erase(parent_->children_, this);
}

// Computed afresh from the parent's origin, so moving a container carries its children along
// without touching their stored positions.
Rect Control::pixelRect() const {
    Point o = parent_->clientOrigin();
    return {o.x + twipsToPixels(left_), o.y + twipsToPixels(top_), twipsToPixels(width_),
            twipsToPixels(height_)};
}

void Control::changed() const {
    changed(pixelRect());
}

void Control::changed(const Rect& r) const {
    parent_->window().invalidate(r);
}

void Control::move(double left, double top) {
    if (left == left_ && top == top_) return;
    // Taken before the fields change: the area left behind needs repainting as well as the new
    // one.
    Rect before = pixelRect();
    left_ = left;
    top_ = top;
    // A move within the same pixel (half twips) changes nothing on the display.
    if (Rect after = pixelRect(); after != before) changed(before.united(after));
}

void Control::setSize(double width, double height) {
    if (width == width_ && height == height_) return;
    Rect before = pixelRect();
    width_ = width;
    height_ = height;
    if (Rect after = pixelRect(); after != before) changed(before.united(after));
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // Hiding needs this as much as showing, since whatever lies beneath must be drawn again.
    changed();
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed();
}

void Control::setMousePointer(int p) {
    if (p == pointer_) return;
    pointer_ = p;
    Window& w = parent_->window();
    // The pointer may be over this control right now, so the display looks again at once. A
    // detached window has no display to ask.
    if (!w.detached()) w.display().updatePointer();
}

// ---- PictureBox

PictureBox::PictureBox(Container& parent, double left, double top, double width, double height, bool border,
                       bool autoSize, OleColour back)
    : Control(parent, left, top, width, height), border_(border), autoSize_(autoSize), back_(back) {}

void PictureBox::setPicture(Picture p) {
    // Compares handles, not pixels: an equal picture in another Bitmap still counts as a change.
    if (p == picture_) return;
    picture_ = std::move(p);
    if (autoSize_ && picture_ && !picture_->empty()) {
        // One pixel of border on either side: a bordered 100 by 50 picture makes the box 102 by
        // 52.
        int b = border_ ? 2 : 0;
        setSize(pixelsToTwips(picture_->width() + b), pixelsToTwips(picture_->height() + b));
    }
    // Still needed after setSize, which invalidates nothing when the new picture has the old one's
    // size.
    changed();
}

void PictureBox::setBackColour(OleColour c) {
    if (c == back_) return;
    back_ = c;
    changed();
}

Window& PictureBox::window() {
    return parent().window();
}

Point PictureBox::clientOrigin() const {
    Rect r = pixelRect();
    int b = border_ ? 1 : 0;
    return {r.x + b, r.y + b};
}

Rect PictureBox::clientRect() const {
    Rect r = pixelRect();
    int b = border_ ? 1 : 0;
    return {r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
}

void PictureBox::paint(PaintContext& ctx) const {
    Rect r = pixelRect();
    Rect clip = ctx.clip.intersected(r);
    if (clip.empty()) return;
    // Blackens the whole box; the background fill then covers the inner area and leaves a
    // one-pixel frame.
    if (border_) ctx.target.fill(clip, 0xFF000000);
    Rect inner = clientRect();
    Rect innerClip = clip.intersected(inner);
    ctx.target.fill(innerClip, resolveColour(back_));
    if (picture_) ctx.target.blit(*picture_, inner.x, inner.y, innerClip);
    PaintContext child{ctx.target, innerClip, ctx.text};
    const auto& kids = children();
    // Backwards, because the first child is the front one and has to be painted last.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->visible()) (*it)->paint(child);
}

// ---- Image

void Image::setPicture(Picture p) {
    if (p == picture_) return;
    Rect before = pixelRect();
    // A picture may reach beyond the design rectangle, so the old and the new picture's full
    // extents are both repainted, cut to the parent's inner area.
    if (picture_) before = before.united({before.x, before.y, picture_->width(), picture_->height()});
    picture_ = std::move(p);
    Rect after = pixelRect();
    if (picture_) after = after.united({after.x, after.y, picture_->width(), picture_->height()});
    changed(before.united(after).intersected(parent().clientRect()));
}

void Image::paint(PaintContext& ctx) const {
    if (!picture_) return;
    Rect r = pixelRect();
    // Clipped by the parent's clip alone, so a picture larger than the control shows in full.
    ctx.target.blit(*picture_, r.x, r.y, ctx.clip);
}

// ---- Label

Label::Label(Container& parent, double left, double top, double width, double height, std::string caption,
             OleColour back, OleColour fore, Alignment align)
    : Control(parent, left, top, width, height), caption_(std::move(caption)), back_(back), fore_(fore),
      align_(align) {}

void Label::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Label::setBackColour(OleColour c) {
    if (c == back_) return;
    back_ = c;
    changed();
}

void Label::setForeColour(OleColour c) {
    if (c == fore_) return;
    fore_ = c;
    changed();
}

void Label::setAlignment(Alignment a) {
    if (a == align_) return;
    align_ = a;
    changed();
}

void Label::paint(PaintContext& ctx) const {
    Rect r = pixelRect();
    Rect clip = ctx.clip.intersected(r);
    if (clip.empty()) return;
    ctx.target.fill(clip, resolveColour(back_));
    int lh = ctx.text.lineHeight();
    int y = r.y;
    for (const std::string& line : wrapText(caption_, r.w, ctx.text)) {
        if (y >= clip.bottom()) break;
        int w = ctx.text.measure(line);
        // In a label 100 pixels wide, a line of 40 starts at offset 0 on the left, 30 when centred
        // and 60 on the right.
        int x = r.x;
        if (align_ == Alignment::Centre)
            x = r.x + (r.w - w) / 2;
        else if (align_ == Alignment::Right)
            x = r.right() - w;
        if (enabled()) {
            ctx.text.drawLine(ctx.target, x, y, line, resolveColour(fore_), clip);
        } else {
            // The white copy goes first, one pixel down and right, so that the grey text lies over
            // it and looks engraved.
            ctx.text.drawLine(ctx.target, x + 1, y + 1, line, kEmboss, clip);
            ctx.text.drawLine(ctx.target, x, y, line, kDimText, clip);
        }
        y += lh;
    }
}

// ---- TextBox

TextBox::TextBox(Container& parent, double left, double top, double width, double height, std::string text,
                 OleColour back, OleColour fore, bool border)
    : Control(parent, left, top, width, height), text_(std::move(text)), back_(back), fore_(fore),
      border_(border) {}

void TextBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}

void TextBox::setBackColour(OleColour c) {
    if (c == back_) return;
    back_ = c;
    changed();
}

void TextBox::paint(PaintContext& ctx) const {
    Rect r = pixelRect();
    Rect clip = ctx.clip.intersected(r);
    if (clip.empty()) return;
    int b = border_ ? 2 : 0;
    if (border_) {
        // Sunken: grey and dark grey along the top and left, white and face along the bottom and right.
        ctx.target.fill(clip, kLight);
        // Successive fills leave one-pixel edges of the one before. In a 10 by 10 box, white stays
        // in row and column 9, grey in 0, face in 8 and dark grey in 1; the background then takes
        // 2 to 7.
        ctx.target.fill(Rect{r.x, r.y, r.w - 1, r.h - 1}.intersected(clip), kShadow);
        ctx.target.fill(Rect{r.x + 1, r.y + 1, r.w - 2, r.h - 2}.intersected(clip), kFace);
        ctx.target.fill(Rect{r.x + 1, r.y + 1, r.w - 3, r.h - 3}.intersected(clip), kDarkShadow);
    }
    Rect inner{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
    Rect innerClip = clip.intersected(inner);
    ctx.target.fill(innerClip, resolveColour(back_));
    // Centres the line vertically: 20 pixels inside and a line of 13 start it 3 down. A line
    // taller than the box starts at the top and is clipped below.
    int y = inner.y + std::max(0, (inner.h - ctx.text.lineHeight()) / 2);
    ctx.text.drawLine(ctx.target, inner.x + 2, y, text_, resolveColour(fore_), innerClip);
}

} // namespace platform
