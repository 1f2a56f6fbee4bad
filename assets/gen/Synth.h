#pragma once
// Building blocks for synthesised sounds: a seeded noise source, oscillators, envelopes,
// one-pole and biquad filters. Signals are mono float vectors at a given rate; Sound::add
// mixes them into a track. Nothing here reads or writes files.

#include <cstdint>
#include <vector>

namespace gen::synth {

constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

// Deterministic noise (xorshift), so that every generation gives the same bytes.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t next();
    float white() { return float(next()) / 2147483648.0f - 1.0f; } // -1..1
    double uniform() { return double(next()) / 4294967296.0; }     // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// `seconds` of a wave at `freq` Hz (phase in turns at the start).
Signal tone(Wave wave, double freq, double seconds, int rate, double phase = 0.0);
// A sine whose frequency glides exponentially from `f0` to `f1`.
Signal glide(double f0, double f1, double seconds, int rate);
// Two-operator FM bell / mallet: carrier `freq`, modulator ratio and index decaying with `decay`.
Signal fmBell(double freq, double ratio, double index, double seconds, double decay, int rate);
Signal whiteNoise(Noise& noise, double seconds, int rate);

// Attack-decay-sustain-release envelope over a signal of known length (seconds).
void applyAdsr(Signal& s, int rate, double attack, double decay, double sustain, double release);
// Exponential decay with time constant `tau` seconds, after a linear attack.
void applyDecay(Signal& s, int rate, double attack, double tau);
void scale(Signal& s, float gain);
void mixInto(Signal& into, const Signal& add, std::size_t at, float gain = 1.0f);

class OnePole {
public:
    OnePole(double cutoff, int rate);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

private:
    double a_, y_ = 0;
};

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double freq, double q, int rate);
    // New coefficients, same state: for sweeps without clicks.
    void retune(Kind kind, double freq, double q, int rate);
    float operator()(float x);

private:
    double b0_, b1_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void lowpass(Signal& s, double cutoff, int rate, int poles = 1);
void highpass(Signal& s, double cutoff, int rate, int poles = 1);
void bandpass(Signal& s, double freq, double q, int rate);

double noteFrequency(int midiNote);

} // namespace gen::synth
