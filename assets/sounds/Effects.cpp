/*
 * Synthesises three effects by layering generated signals into one sound, then levelling it and
 * fading its ends. Normalising comes after the last layer, because the gains given to the layers
 * only set their balance against one another. Each function starts its own noise generator from a
 * constant and draws from it in a fixed order, so an extra draw changes the random values that
 * follow it.
 */
#include "sounds/Effects.h"

#include "gen/Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
using namespace gen::synth;
constexpr int kRate = 22050;
} // namespace

gen::Sound drone() {
    const double seconds = 5.5;
    gen::Sound s(kRate, 1, seconds);
    // The last two voices, 110.0 and 110.4 Hz, beat against each other 0.4 times a second, the
    // same rate as the swell applied below.
    const double freqs[] = {55.0, 55.0 * 1.5, 110.0, 110.4};
    const float gains[] = {0.5f, 0.25f, 0.2f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        Signal v = tone(i == 0 ? Wave::Saw : Wave::Triangle, freqs[i], seconds, kRate, 0.1 * i);
        lowpass(v, 320, kRate, 2);
        s.add(v, 0, gains[i]);
    }
    // Slow swell and a breath of filtered noise.
    Noise noise(5);
    Signal air = whiteNoise(noise, seconds, kRate);
    lowpass(air, 180, kRate, 3);
    s.add(air, 0, 1.2f);
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        double t = double(i) / kRate;
        s.samples[i] *= float(0.8 + 0.2 * std::sin(2 * kPi * 0.4 * t));
    }
    s.normalise(0.7f);
    s.fadeEnds(0.02, 0.4);
    return s;
}

gen::Sound star() {
    gen::Sound s(kRate, 2, 1.1);
    Noise noise(77);
    // A rising run of glassy pings, scattered across the stereo field.
    for (int i = 0; i < 14; ++i) {
        double at = 0.04 * i + noise.range(0, 0.02);
        // Steps of 7 wrap at 19 while every third ping lifts the base by one, so the run starts
        // 84, 91, 98, 87, 94.
        int note = 84 + (i * 7) % 19 + int(i / 3);
        Signal p = fmBell(noteFrequency(note), 2.76, 1.2, 0.6, 0.08, kRate);
        applyDecay(p, kRate, 0.002, 0.12);
        s.add(p, at, 0.18f, float(noise.range(-0.8, 0.8)));
    }
    Signal shimmer = glide(1800, 5200, 0.8, kRate);
    applyAdsr(shimmer, kRate, 0.05, 0.2, 0.4, 0.5);
    s.add(shimmer, 0.05, 0.05f, 0.0f);
    s.normalise(0.75f);
    s.fadeEnds(0.002, 0.15);
    return s;
}

gen::Sound applause() {
    const double seconds = 4.2;
    gen::Sound s(kRate, 2, seconds);
    Noise noise(31337);
    for (int c = 0; c < 48; ++c) {
        const double rate = noise.range(3.2, 5.8), pan = noise.range(-0.9, 0.9);
        const double centre = noise.range(900, 2600), gain = noise.range(0.3, 1.0);
        // Clappers stop at their own times between 2.6 and 3.9 s, so the applause thins out before
        // the final fade.
        const double stop = seconds - noise.range(0.3, 1.6);
        double t = noise.range(0.0, 0.35);
        while (t < stop) {
            Signal clap = whiteNoise(noise, 0.03, kRate);
            bandpass(clap, centre * noise.range(0.85, 1.15), 1.4, kRate);
            applyDecay(clap, kRate, 0.0015, noise.range(0.004, 0.008));
            // Softer at the very start and as each clapper tails off.
            double env = std::min(1.0, t / 0.4) * std::min(1.0, (stop - t) / 0.6 + 0.2);
            s.add(clap, t, float(gain * env), float(pan));
            // At a rate of 4 the gap is 0.25 s give or take 15%, which keeps a clapper from
            // sounding mechanical.
            t += 1.0 / rate * noise.range(0.85, 1.15);
        }
    }
    s.normalise(0.8f);
    s.fadeEnds(0.01, 0.3);
    return s;
}

} // namespace sounds
