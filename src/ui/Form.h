#pragma once
// A screen: one object for the whole run, known by its name. Its variables outlive its
// window; its window and controls are created with their design values at each load and
// destroyed at each unload. Touching a control or property of a closed screen loads it
// (its load handler runs); closing a closed screen does nothing. A screen closed while one
// of its own handlers is still running stays safe: its controls are freed only once no
// handler is on the stack. Screens do not place themselves here: see CentreForm and the
// lesson placement.

#include "media/MediaFields.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <memory>
#include <string>
#include <string_view>

namespace app {
class Screens;
}
namespace media {
struct SoundLoop;
}

namespace ui {

// A screen's window with its controls; a screen derives its own set of design controls.
class ControlSet : public platform::Disposable {
public:
    ControlSet(platform::Platform& sys, std::string name, platform::OleColour back);
    platform::Window window; // first member: it outlives the controls placed on it
};

// A timer on the event loop of its screen's display that stops with its screen's window.
class Timer : public platform::Timer {
public:
    Timer(ControlSet& set, int intervalMs, bool enabled)
        : platform::Timer(set.window.display().loop(), intervalMs, enabled) {
        set.window.adopt(*this);
    }
};

class Form {
public:
    Form(app::Screens& screens, platform::Platform& sys, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    bool loaded() const { return controls_ != nullptr; }

    // Loads the screen if it is not loaded (the load handler runs to its end).
    void Load();
    // Loads if needed, then makes the screen visible, on top and active.
    void Show();
    // Runs the unload handler, then destroys the window and its controls.
    void Unload();
    void Refresh();
    // Ends the program at once: no unload handler runs.
    [[noreturn]] void End();

    // Properties in twips; touching them loads the screen.
    double Left();
    double Top();
    double Width();
    double Height();
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    int MousePointer();
    void setMousePointer(int p);
    int hWnd();
    bool Visible() { return loaded() && controls_->window.visible(); }
    // The display's size in twips.
    double ScreenWidth() const { return sys_.display.widthTwips(); }
    double ScreenHeight() const { return sys_.display.heightTwips(); }

    media::MediaFields media;

    app::Screens& screens() { return screens_; }

    // Media and picture operations through this screen's own fields.
    void SendMci(std::string_view command);
    void PlayClick(std::string_view verb = "play ");
    std::string ResPath(std::string_view literal) const;
    platform::Picture LoadPicture(std::string_view path);
    // A looping background sound in this screen's fields: its opening, and a tick of its timer.
    void OpenSoundLoop(const media::SoundLoop& sound);
    void SoundLoopTick(const media::SoundLoop& sound);

    // One pass of the pending events.
    void DoEvents();
    // Starts the program at path in a window of its own; false (and a reason) when it could not start.
    bool StartProgram(const std::string& path, std::string* error);
    void MessageBox(const std::string& title, const std::string& text);

protected:
    // What a control set is built on.
    platform::Platform& sys() { return sys_; }

    // Builds the screen's controls with their design values and connects its handlers.
    virtual std::unique_ptr<ControlSet> createControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_GotFocus() {}

    platform::Window& window();
    // The loaded control set (loads the screen first).
    ControlSet& controls();

    // A picture compiled into the program, decoded once per run.
    platform::Picture BuiltinPicture(std::string_view name);

private:
    app::Screens& screens_;
    platform::Platform& sys_;
    std::string name_;
    std::unique_ptr<ControlSet> controls_;
    bool unloading_ = false;
    std::string builtinName_;
    platform::Picture builtin_;
};

// A screen with its own control set type C; ui() loads the screen when it is closed.
template <class C> class Screen : public Form {
public:
    using Form::Form;
    C& ui() { return static_cast<C&>(controls()); }
};

} // namespace ui
