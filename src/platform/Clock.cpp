/*
 * Counts milliseconds from the clock's construction on the steady clock, which changes of the
 * system time do not move.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

RealClock::RealClock() : originNs_(steadyNs()) {}

Millis RealClock::now() const {
    // Dividing after the subtraction truncates once: 1,999,999 ns reads as 1.
    return (steadyNs() - originNs_) / 1'000'000;
}

void RealClock::sleepFor(Millis ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
