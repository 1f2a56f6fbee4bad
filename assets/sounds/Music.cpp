/*
 * Builds the whole piece in memory from two tables, one of chords and one of melody notes. A first
 * pass walks the bars and adds pad, bass, bells and drums at times counted from the start of each
 * bar; a second pass lays the melody on top with its own running clock. The two passes stay
 * together only because both count in the same beat length, so a change to the note lengths in the
 * table shifts the melody against the chords.
 */
#include "sounds/Music.h"

#include "gen/Synth.h"

#include <cmath>
#include <vector>

namespace sounds {

namespace {
using namespace gen::synth;

constexpr int kRate = 22050;
constexpr double kBeat = 0.6, kBar = 4 * kBeat;
// 20 bars of 2.4 s give 48 s. The chord table is indexed by bar without a check, so it must hold
// at least this many entries.
constexpr int kBars = 20;

// Each chord needs at least three tones: the bell pattern uses indexes 0 to 2, and the pad pans
// them left, centre and right.
struct Chord {
    int root;               // bass note
    std::vector<int> tones; // pad / arpeggio notes
};

const Chord kF{41, {65, 69, 72}}, kDm{38, {62, 65, 69}}, kBb{46, {62, 65, 70}}, kC{36, {64, 67, 72}};

// One chord per bar.
const std::vector<Chord> kProgression = {kF, kC,  kF,  kDm, kBb, kC,  kF,  kDm, kBb, kC,
                                         kF, kDm, kBb, kC,  kF,  kDm, kBb, kC,  kF,  kF};

struct Note {
    int pitch; // 0 = rest
    double beats;
};

// The melody from bar 3 to bar 19, four phrases of four bars and the closing note.
const std::vector<Note> kMelody = {
    {69, 1},  {72, 1},  {77, 1.5}, {76, 0.5}, {74, 2}, {72, 1}, {69, 1}, {70, 1},
    {74, 1},  {77, 1},  {74, 1},   {72, 3},   {0, 1}, // A
    {69, .5}, {70, .5}, {72, 1},   {69, 1},   {65, 1}, {65, 1}, {69, 1}, {74, 2},
    {74, 1},  {72, 1},  {70, 1},   {74, 1},   {72, 1}, {76, 1}, {79, 2}, // B
    {69, 1},  {72, 1},  {77, 1.5}, {76, 0.5}, {74, 2}, {72, 1}, {69, 1}, {70, 1},
    {74, 1},  {77, 1},  {74, 1},   {76, 1},   {74, 1}, {72, 2}, // A'
    {69, .5}, {70, .5}, {72, 1},   {69, 1},   {65, 1}, {65, 1}, {69, 1}, {74, 2},
    {74, 1},  {72, 1},  {70, 1},   {74, 1},   {67, 1}, {69, 1}, {70, 1}, {64, 1}, // B'
    {65, 6},                                                                      // home
};

// Two saws 0.5% apart in pitch thicken the tone and a sine an octave below adds weight; the
// low-pass then softens the mix before the envelope shapes it.
Signal pad(int note, double seconds) {
    const double f = noteFrequency(note);
    Signal s = tone(Wave::Saw, f, seconds, kRate);
    mixInto(s, tone(Wave::Saw, f * 1.005, seconds, kRate, 0.37), 0, 1.0f);
    mixInto(s, tone(Wave::Sine, f / 2, seconds, kRate), 0, 0.8f);
    lowpass(s, 1100, kRate, 2);
    applyAdsr(s, kRate, 0.35, 0.4, 0.75, 0.6);
    return s;
}

// The phase is accumulated in cycles, sample by sample, so the vibrato can bend the frequency
// without a jump in the wave.
Signal lead(int note, double seconds) {
    const double f = noteFrequency(note);
    Signal s(std::size_t(seconds * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        // The pitch sways by at most 0.4%, and the sway grows from nothing over the first 0.3 s,
        // so short notes stay nearly straight.
        double vib = 1 + 0.004 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t / 0.3);
        phase += f * vib / kRate;
        s[i] = float(std::sin(2 * kPi * phase) + 0.3 * std::sin(4 * kPi * phase) +
                     0.12 * std::sin(6 * kPi * phase));
    }
    // The release is capped at 40% of the note: a half-beat note lasts 0.285 s and gets 0.114 s
    // instead of 0.25 s.
    applyAdsr(s, kRate, 0.02, 0.15, 0.7, std::min(0.25, seconds * 0.4));
    return s;
}

Signal bell(int note) {
    Signal s = fmBell(noteFrequency(note), 3.0, 1.6, 0.9, 0.25, kRate);
    applyDecay(s, kRate, 0.003, 0.28);
    return s;
}

Signal kick() {
    Signal s = glide(130, 45, 0.35, kRate);
    applyDecay(s, kRate, 0.002, 0.09);
    return s;
}

// The generator is passed by reference so that successive hits continue the same noise stream and
// differ from one another.
Signal noiseHit(Noise& noise, double seconds, double tau, double hp, double lp) {
    Signal s = whiteNoise(noise, seconds, kRate);
    highpass(s, hp, kRate, 2);
    lowpass(s, lp, kRate, 1);
    applyDecay(s, kRate, 0.001, tau);
    return s;
}
} // namespace

gen::Sound backgroundMusic() {
    gen::Sound music(kRate, 2, kBars * kBar);
    Noise noise(2024);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kProgression[bar];
        const double t0 = bar * kBar;
        // Bar 18 adds one pad of 4.8 s that covers the last two bars; bar 19 adds nothing in this
        // loop.
        const bool last = bar >= 18;
        // Pad: the last chord is held to the end.
        const double padLength = last ? (kBars - 18) * kBar : kBar + 0.3;
        if (bar <= 18)
            for (std::size_t k = 0; k < c.tones.size(); ++k)
                music.add(pad(c.tones[k], padLength), t0, 0.055f, -0.4f + 0.4f * float(k));
        if (last) continue;
        // Bass on one, the and of two, and three.
        for (double beat : {0.0, 1.5, 2.0}) {
            Signal b = tone(Wave::Triangle, noteFrequency(c.root), kBeat * 1.2, kRate);
            lowpass(b, 600, kRate, 1);
            applyAdsr(b, kRate, 0.01, 0.2, 0.6, 0.15);
            music.add(b, t0 + beat * kBeat, 0.22f, 0.0f);
        }
        // Bell arpeggio in eighths, from the second bar.
        if (bar >= 1) {
            const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int e = 0; e < 8; ++e) {
                // The bells play an octave above the pad: over the F chord the bar runs 77, 81,
                // 84, 81, 77, 84, 81, 84.
                int note = c.tones[std::size_t(pattern[e])] + 12;
                music.add(bell(note), t0 + e * kBeat / 2, 0.06f, e % 2 ? 0.5f : -0.5f);
            }
        }
        // Soft drums from bar 3 on.
        if (bar >= 2) {
            music.add(kick(), t0, 0.35f, 0.0f);
            music.add(kick(), t0 + 2 * kBeat, 0.3f, 0.0f);
            for (double beat : {1.0, 3.0})
                music.add(noiseHit(noise, 0.25, 0.05, 700, 3200), t0 + beat * kBeat, 0.09f, 0.1f);
            for (int e = 0; e < 8; ++e)
                music.add(noiseHit(noise, 0.06, 0.01, 6000, 9000), t0 + e * kBeat / 2, e % 2 ? 0.05f : 0.08f,
                          0.35f);
        }
    }
    // Melody.
    double at = 2 * kBar;
    for (const Note& n : kMelody) {
        const double seconds = n.beats * kBeat;
        // Notes sound for 95% of their time to leave a small gap. The closing note of 6 beats gets
        // 1.5 s more, 4.92 s in all.
        if (n.pitch) music.add(lead(n.pitch, seconds * 0.95 + (n.beats >= 4 ? 1.5 : 0.0)), at, 0.12f, 0.05f);
        // The clock moves on by the full length, for rests too. The first 64 beats take 38.4 s, so
        // the closing note starts at 43.2 s, with the held chord of bar 18.
        at += seconds;
    }
    music.normalise(0.8f);
    // The fade-out covers the last 2 s, from 46 s on, and so stays clear of the menu's loop point.
    music.fadeEnds(0.005, 2.0);
    return music;
}

} // namespace sounds
