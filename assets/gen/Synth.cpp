/*
 * Computes signals sample by sample from a running phase or from time, then shapes them with
 * envelopes and filters. The generators return a new vector of seconds times rate samples, while
 * envelopes, filters and mixing change the one they are given. The filter classes remember earlier
 * samples, so they must be fed in order, one object per signal; the whole-signal filter functions
 * make fresh ones for each pass.
 */
#include "gen/Synth.h"

#include <algorithm>
#include <cmath>

namespace gen::synth {

// The xorshift64* step: a state of 0 would stay 0 for good. The upper 32 bits of the product are
// returned, as they are better mixed than the lower ones.
std::uint32_t Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return std::uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

Signal tone(Wave wave, double freq, double seconds, int rate, double phase) {
    Signal s(std::size_t(seconds * rate));
    const double step = freq / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The phase counts turns, and floor wraps negative ones too: -0.25 becomes 0.75.
        double p = phase - std::floor(phase);
        double v = 0;
        switch (wave) {
        case Wave::Sine:
            v = std::sin(2 * kPi * p);
            break;
        case Wave::Triangle:
            // At phase 0 this is 1 and at 0.5 it is -1, so the triangle starts at its peak, unlike
            // the sine.
            v = 4 * std::fabs(p - 0.5) - 1;
            break;
        case Wave::Saw:
            v = 2 * p - 1;
            break;
        case Wave::Square:
            v = p < 0.5 ? 1 : -1;
            break;
        }
        s[i] = float(v);
        phase += step;
    }
    return s;
}

Signal glide(double f0, double f1, double seconds, int rate) {
    Signal s(std::size_t(seconds * rate));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / double(s.size());
        // Equal times give equal ratios: from 100 to 400 Hz the midpoint is 200. Neither frequency
        // may be 0. Adding up the phase, rather than computing it from f and t, keeps the wave
        // free of jumps.
        double f = f0 * std::pow(f1 / f0, t);
        s[i] = float(std::sin(2 * kPi * phase));
        phase += f / rate;
    }
    return s;
}

Signal fmBell(double freq, double ratio, double index, double seconds, double decay, int rate) {
    Signal s(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / rate;
        // The fading modulation takes the tone from bright to almost a pure sine. The loudness
        // itself does not fade here.
        double mod = index * std::exp(-t / decay) * std::sin(2 * kPi * freq * ratio * t);
        s[i] = float(std::sin(2 * kPi * freq * t + mod));
    }
    return s;
}

// Advances the caller's generator, so the order of calls decides which noise each signal gets.
Signal whiteNoise(Noise& noise, double seconds, int rate) {
    Signal s(std::size_t(seconds * rate));
    for (auto& v : s)
        v = noise.white();
    return s;
}

void applyAdsr(Signal& s, int rate, double attack, double decay, double sustain, double release) {
    const double total = double(s.size()) / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / rate, g;
        if (t < attack)
            g = t / attack;
        else if (t < attack + decay)
            g = 1 - (1 - sustain) * (t - attack) / decay;
        else
            g = sustain;
        double left = total - t;
        // The release multiplies the stage it falls in and ends with the signal. With 1 s in all
        // and a release of 0.2, the gain at 0.9 s is half the sustain level.
        if (left < release) g *= std::max(0.0, left / release);
        s[i] *= float(g);
    }
}

void applyDecay(Signal& s, int rate, double attack, double tau) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / rate;
        // One tau after the attack the gain is down to about 0.37. With no attack the first branch
        // is never taken, so nothing is divided by zero.
        double g = t < attack ? t / attack : std::exp(-(t - attack) / tau);
        s[i] *= float(g);
    }
}

void scale(Signal& s, float gain) {
    for (auto& v : s)
        v *= gain;
}

void mixInto(Signal& into, const Signal& add, std::size_t at, float gain) {
    // Unlike Sound::add, this lengthens the target with silence to hold the whole added signal.
    if (into.size() < at + add.size()) into.resize(at + add.size(), 0.0f);
    for (std::size_t i = 0; i < add.size(); ++i)
        into[at + i] += add[i] * gain;
}

// The share of the gap to the input closed per sample: 1000 Hz at a rate of 22050 gives about
// 0.25.
OnePole::OnePole(double cutoff, int rate) : a_(1 - std::exp(-2 * kPi * cutoff / rate)) {}

float OnePole::lowpass(float x) {
    y_ += a_ * (x - y_);
    return float(y_);
}

Biquad::Biquad(Kind kind, double freq, double q, int rate) {
    retune(kind, freq, q, rate);
}

// The usual audio cookbook formulas, with a band-pass gain of 1 at its centre. q must not be 0,
// and freq belongs below half the rate.
void Biquad::retune(Kind kind, double freq, double q, int rate) {
    const double w = 2 * kPi * freq / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0, b1, b2;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        break;
    case Kind::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        break;
    default:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be moved first, or both memories would hold the newest sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return float(y);
}

// Each pass steepens the slope by about 6 dB per octave; 0 poles leave the signal unchanged.
void lowpass(Signal& s, double cutoff, int rate, int poles) {
    for (int p = 0; p < poles; ++p) {
        OnePole f(cutoff, rate);
        for (auto& v : s)
            v = f.lowpass(v);
    }
}

void highpass(Signal& s, double cutoff, int rate, int poles) {
    for (int p = 0; p < poles; ++p) {
        OnePole f(cutoff, rate);
        for (auto& v : s)
            v = f.highpass(v);
    }
}

void bandpass(Signal& s, double freq, double q, int rate) {
    Biquad f(Biquad::Kind::BandPass, freq, q, rate);
    for (auto& v : s)
        v = f(v);
}

// Note 69 is 440 Hz, and 12 notes double it: 81 gives 880.
double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

} // namespace gen::synth
