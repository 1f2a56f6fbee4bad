#pragma once
// The painters' repeatable random numbers: the same seed gives the same starfield or the same
// clouds on every run, so that the generated pictures do not change between builds. Not for
// anything that needs good randomness.

#include <cstdint>

namespace paint {

class Random {
public:
    explicit Random(std::uint64_t seed) : s_(seed * 6364136223846793005ull + 1442695040888963407ull) {}
    // The next number in 0..1.
    double next() {
        s_ ^= s_ >> 12, s_ ^= s_ << 25, s_ ^= s_ >> 27;
        return double((s_ * 0x2545F4914F6CDD1Dull) >> 11) / double(1ull << 53);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t s_;
};

} // namespace paint
