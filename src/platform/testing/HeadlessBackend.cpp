#include "platform/testing/HeadlessBackend.h"

#include <chrono>
#include <thread>

namespace platform::testing {

void HeadlessBackend::move(int x, int y) {
    mouse_ = {x, y};
    push({InputKind::MouseMove, mouse_});
}

void HeadlessBackend::press(int x, int y, int button) {
    mouse_ = {x, y};
    push({InputKind::MouseDown, mouse_, button});
}

void HeadlessBackend::release(int x, int y, int button) {
    mouse_ = {x, y};
    push({InputKind::MouseUp, mouse_, button});
}

void HeadlessBackend::click(int x, int y, int button) {
    press(x, y, button);
    release(x, y, button);
}

void HeadlessBackend::key(int code, int shift) {
    RawInput in{InputKind::KeyDown, mouse_};
    in.keyCode = code;
    in.shift = shift;
    push(in);
}

void HeadlessBackend::present(const Bitmap& frame, const std::vector<Rect>& regions) {
    ++presents_;
    lastRegions_ = regions;
    if (onPresent) onPresent(frame, regions);
}

void HeadlessBackend::pollInput(std::vector<RawInput>& out) {
    // Appends in the scripted order and keeps what out already holds.
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void HeadlessBackend::waitForInput(Millis timeoutMs) {
    if (queued_.empty() && timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
}

void HeadlessBackend::setCursor(int pointer) {
    cursor_ = pointer;
    ++cursorCalls_;
}

void HeadlessBackend::messageBox(const std::string& title, const std::string& text) {
    // Recorded before the callback runs, so the callback already finds this message in messages().
    messages_.push_back({title, text});
    if (onMessageBox) onMessageBox(messages_.back());
}

} // namespace platform::testing
