#pragma once
// The time the event loop runs on, in milliseconds. RealClock follows the steady system
// clock and really sleeps; VirtualClock only moves when the loop or a blocking wait moves
// it, so a test can play a minute of screens in microseconds and exactly.

#include <cstdint>

namespace platform {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
    // Lets ms pass: a real sleep, or an advance of virtual time.
    virtual void sleepFor(Millis ms) = 0;
    virtual bool isVirtual() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    Millis now() const override;
    void sleepFor(Millis ms) override;
    bool isVirtual() const override { return false; }

private:
    std::int64_t originNs_;
};

class VirtualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    void sleepFor(Millis ms) override {
        if (ms > 0) now_ += ms;
    }
    void advanceTo(Millis t) {
        if (t > now_) now_ = t;
    }
    bool isVirtual() const override { return true; }

private:
    Millis now_ = 0;
};

} // namespace platform
