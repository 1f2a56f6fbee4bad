#pragma once
// A display for tests: a given size, input that the test scripts in advance, and a record
// of what the window manager did with it (presents, the regions of the last one, the
// cursor, message boxes). Nothing is drawn anywhere. A wait sleeps unless input is queued;
// the loop asks for one only on the real clock.

#include "platform/DisplayBackend.h"

#include <deque>
#include <functional>

namespace platform::testing {

class HeadlessBackend final : public DisplayBackend {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    explicit HeadlessBackend(Point size = {1024, 768}) : size_(size) {}

    // Queues input for the next pollInput.
    void push(const RawInput& in) { queued_.push_back(in); }
    void move(int x, int y);
    void press(int x, int y, int button = 1);
    void release(int x, int y, int button = 1);
    void click(int x, int y, int button = 1);
    void key(int code, int shift = 0);
    std::size_t queued() const { return queued_.size(); }

    int presents() const { return presents_; }
    const std::vector<Rect>& lastRegions() const { return lastRegions_; }
    int cursor() const { return cursor_; }
    // Every call of setCursor, so a test can see that the display sets it only on change.
    int cursorCalls() const { return cursorCalls_; }
    const std::vector<Message>& messages() const { return messages_; }
    // Runs at each present with the frame presented, e.g. to see which windows it shows.
    std::function<void(const Bitmap& frame, const std::vector<Rect>& regions)> onPresent;
    // Runs inside each message box, e.g. to let time pass while the user reads it.
    std::function<void(const Message&)> onMessageBox;

    Point size() const override { return size_; }
    void present(const Bitmap& frame, const std::vector<Rect>& regions) override;
    void pollInput(std::vector<RawInput>& out) override;
    void waitForInput(Millis timeoutMs) override;
    void setCursor(int pointer) override;
    void messageBox(const std::string& title, const std::string& text) override;

private:
    Point size_;
    Point mouse_;
    std::deque<RawInput> queued_;
    int presents_ = 0;
    std::vector<Rect> lastRegions_;
    int cursor_ = -1;
    int cursorCalls_ = 0;
    std::vector<Message> messages_;
};

} // namespace platform::testing
