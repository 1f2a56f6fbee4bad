#pragma once
// The controls a screen places on its window: picture boxes, images, labels and a text
// box. Positions and sizes are twips relative to the parent's inner area; the window
// system rounds each to the nearest whole pixel. Controls stack in the order they were
// created, the first in front. Every setter repaints only when the value changes.

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Window;
class TextRenderer;
class Control;

// Mouse pointers by number: 0 whatever lies beneath decides, 1 the arrow, 11 the hourglass.
namespace pointers {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Hourglass = 11;
} // namespace pointers

struct MouseArgs {
    int button = 1;
    int shift = 0;
    double x = 0; // twips, relative to the control
    double y = 0;
};

// Anything that holds controls: a window's inner area or a picture box.
class Container {
public:
    virtual ~Container() = default;
    virtual Window& window() = 0;
    // Top-left of the inner area in display pixels.
    virtual Point clientOrigin() const = 0;
    virtual Rect clientRect() const = 0;
    const std::vector<Control*>& children() const { return children_; }

private:
    friend class Control;
    std::vector<Control*> children_;
};

struct PaintContext {
    Bitmap& target;
    Rect clip;
    const TextRenderer& text;
};

class Control {
public:
    Control(Container& parent, double left, double top, double width, double height);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top);
    void setSize(double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int mousePointer() const { return pointer_; }
    void setMousePointer(int p);

    // Display pixels.
    Rect pixelRect() const;
    Container& parent() const { return *parent_; }

    std::function<void(const MouseArgs&)> onMouseDown, onMouseUp, onMouseMove;
    std::function<void()> onClick;
    std::function<void(int key, int shift)> onKeyDown;

    virtual void paint(PaintContext& ctx) const = 0;
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }

protected:
    void changed() const;
    void changed(const Rect& r) const;

private:
    Container* parent_;
    double left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    int pointer_ = pointers::Default;
};

// A picture box: a background colour, an optional single-line border, and a picture drawn
// from its inner top-left corner. With autoSize it takes its picture's size (plus border);
// the empty picture leaves it at its design size.
class PictureBox final : public Control, public Container {
public:
    PictureBox(Container& parent, double left, double top, double width, double height, bool border = false,
               bool autoSize = true, OleColour back = colours::ButtonFace);

    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    bool border() const { return border_; }
    OleColour backColour() const { return back_; }
    void setBackColour(OleColour c);

    Window& window() override;
    Point clientOrigin() const override;
    Rect clientRect() const override;
    void paint(PaintContext& ctx) const override;
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

private:
    Picture picture_;
    bool border_;
    bool autoSize_;
    OleColour back_;
};

// A transparent rectangle that shows the picture put into it, at the picture's own size
// from its top-left corner; it takes mouse events over its design rectangle.
class Image final : public Control {
public:
    using Control::Control;
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    void paint(PaintContext& ctx) const override;

private:
    Picture picture_;
};

enum class Alignment { Left = 0, Right = 1, Centre = 2 };

// A caption on an opaque background, wrapped at blanks to the label's width. No '&'
// mnemonics. A disabled label draws its caption dimmed.
class Label final : public Control {
public:
    Label(Container& parent, double left, double top, double width, double height, std::string caption = {},
          OleColour back = colours::ButtonFace, OleColour fore = colours::WindowText,
          Alignment align = Alignment::Left);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    OleColour backColour() const { return back_; }
    void setBackColour(OleColour c);
    OleColour foreColour() const { return fore_; }
    void setForeColour(OleColour c);
    Alignment alignment() const { return align_; }
    void setAlignment(Alignment a);
    void paint(PaintContext& ctx) const override;

private:
    std::string caption_;
    OleColour back_, fore_;
    Alignment align_;
};

// A single-line text field with a sunken border; shows its text literally.
class TextBox final : public Control {
public:
    TextBox(Container& parent, double left, double top, double width, double height, std::string text = {},
            OleColour back = colours::WindowBackground, OleColour fore = colours::WindowText,
            bool border = true);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    OleColour backColour() const { return back_; }
    void setBackColour(OleColour c);
    void paint(PaintContext& ctx) const override;

private:
    std::string text_;
    OleColour back_, fore_;
    bool border_;
};

} // namespace platform
