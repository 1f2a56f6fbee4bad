#include "ui/Form.h"

#include "media/Media.h"
#include "media/SoundLoop.h"
#include "ui/BuiltinPictures.h"

#include <cstdlib>
#include <iostream>

namespace ui {

ControlSet::ControlSet(platform::Platform& sys, std::string name, platform::OleColour back)
    : window(sys.display, std::move(name), back) {}

Form::Form(app::Screens& screens, platform::Platform& sys, std::string name)
    : screens_(screens), sys_(sys), name_(std::move(name)) {}

Form::~Form() = default;

void Form::Load() {
    if (controls_) return;
    // Stored before Form_Load runs, so a handler that touches its controls finds them instead of
    // loading again. createControls itself must not touch this form's properties, since the
    // pointer is still null there.
    controls_ = createControls();
    platform::Window& w = controls_->window;
    // Connected before the load handler, because that handler may itself call Show.
    w.onActivate = [this] { Form_Activate(); };
    w.onGotFocus = [this] { Form_GotFocus(); };
    Form_Load();
}

ControlSet& Form::controls() {
    Load();
    return *controls_;
}

platform::Window& Form::window() {
    return controls().window;
}

void Form::Show() {
    Load();
    // The load handler may have closed the screen again.
    if (controls_) sys_.display.show(controls_->window);
}

void Form::Unload() {
    // The flag makes a nested Unload from the unload handler return at once; the controls still
    // exist while that handler runs.
    if (!controls_ || unloading_) return;
    unloading_ = true;
    Form_Unload();
    unloading_ = false;
    if (!controls_) return;
    controls_->window.detach();
    // The move leaves controls_ null, so the screen counts as closed at once and can load a new
    // set while the old one awaits deletion.
    sys_.loop.deferDelete(std::move(controls_));
}

void Form::Refresh() {
    // Unlike the properties, this does not load a closed screen.
    if (controls_) sys_.display.refresh(controls_->window);
}

void Form::End() {
    sys_.process.endNow(0);
    std::abort(); // endNow never returns
}

double Form::Left() {
    return window().left();
}
double Form::Top() {
    return window().top();
}
double Form::Width() {
    return window().width();
}
double Form::Height() {
    return window().height();
}
void Form::setLeft(double v) {
    window().setLeft(v);
}
void Form::setTop(double v) {
    window().setTop(v);
}
void Form::setWidth(double v) {
    window().setWidth(v);
}
void Form::setHeight(double v) {
    window().setHeight(v);
}
int Form::MousePointer() {
    return window().mousePointer();
}
void Form::setMousePointer(int p) {
    window().setMousePointer(p);
}
int Form::hWnd() {
    return window().handle();
}

void Form::SendMci(std::string_view command) {
    media::sendMci(sys_.mci, media, command);
}

void Form::PlayClick(std::string_view verb) {
    media::playClick(sys_.mci, sys_.process, verb);
}

std::string Form::ResPath(std::string_view literal) const {
    return media::resPath(sys_.process, literal);
}

platform::Picture Form::LoadPicture(std::string_view path) {
    return media::loadPicture(sys_.pictures, path, sys_.mci.report());
}

void Form::OpenSoundLoop(const media::SoundLoop& sound) {
    SendMci(sound.openCommand(sys_.process));
}

void Form::SoundLoopTick(const media::SoundLoop& sound) {
    sound.tick(sys_.mci, media, sys_.process);
}

void Form::DoEvents() {
    sys_.loop.doEvents();
}

bool Form::StartProgram(const std::string& path, std::string* error) {
    return sys_.process.start(path, error);
}

void Form::MessageBox(const std::string& title, const std::string& text) {
    sys_.display.messageBox(title, text);
}

platform::Picture Form::BuiltinPicture(std::string_view name) {
    // Holds one picture: another name replaces it, and a failed decode leaves null, so the next
    // call tries and reports again.
    if (builtin_ && builtinName_ == name) return builtin_;
    std::string error = "not built in";
    auto bytes = builtinPictureBytes(name);
    platform::Picture p = bytes.empty() ? nullptr : sys_.pictures.decode(bytes, &error);
    if (!p) std::cerr << "orvanta: no picture for screen " << name << ": " << error << "\n";
    builtinName_ = std::string(name);
    builtin_ = p;
    return p;
}

} // namespace ui
