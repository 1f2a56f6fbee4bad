#include "sounds/TutorialSounds.h"

#include "gen/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sounds {

namespace {
constexpr int kRate = 22050;
using namespace gen::synth;
} // namespace

gen::Sound doorSwish() {
    const double length = 0.2;
    gen::Sound s(kRate, 1, length);
    Noise noise(17);
    Signal air = whiteNoise(noise, 0.17, kRate);
    // The swish: band-passed noise whose centre sweeps up as the door swings and falls back.
    Biquad band(Biquad::Kind::BandPass, 700, 1.2, kRate);
    for (std::size_t i = 0; i < air.size(); ++i) {
        double t = double(i) / air.size();
        // The centre runs from 700 Hz up to 3150 Hz halfway through and back to 700 Hz.
        double f = 700 * std::pow(4.5, std::sin(kPi * t));
        // Retuning every 32 samples, about 1.5 ms, follows the sweep closely without working out
        // new coefficients for each sample.
        if (i % 32 == 0) band.retune(Biquad::Kind::BandPass, f, 1.2, kRate);
        // The power of 0.7 moves the loudest point forward to about 37% of the swish, before the
        // centre frequency peaks.
        double env = std::sin(kPi * std::pow(t, 0.7));
        air[i] = float(band(air[i]) * env);
    }
    s.add(air, 0.0, 1.0f);
    // The thud as it comes to rest.
    Signal thud = tone(Wave::Sine, 95, 0.05, kRate);
    applyDecay(thud, kRate, 0.002, 0.012);
    Signal knock = whiteNoise(noise, 0.03, kRate);
    lowpass(knock, 900, kRate, 2);
    applyDecay(knock, kRate, 0.001, 0.006);
    // The thud starts while the swish is dying away and ends at 0.198 s, just inside the 0.2 s
    // sound.
    s.add(thud, 0.148, 0.7f);
    s.add(knock, 0.148, 0.5f);
    s.normalise(0.8f);
    s.fadeEnds(0.003, 0.01);
    return s;
}

gen::Sound buttonClick() {
    gen::Sound s(kRate, 1, 0.07);
    Noise noise(5);
    // The noise is captured by reference, so the press and the release get different noise. The
    // release's body ends at 0.062 s, within the 0.07 s length.
    auto snap = [&](double at, float gain, double pitch) {
        Signal tick = whiteNoise(noise, 0.012, kRate);
        highpass(tick, 1800, kRate, 2);
        applyDecay(tick, kRate, 0.0003, 0.0016);
        Signal body = tone(Wave::Sine, pitch, 0.02, kRate);
        applyDecay(body, kRate, 0.0003, 0.004);
        s.add(tick, at, gain);
        s.add(body, at, gain * 0.6f);
    };
    snap(0.0, 1.0f, 2900);    // the press
    snap(0.042, 0.55f, 3400); // the release
    s.normalise(0.75f);
    s.fadeEnds(0.0005, 0.005);
    return s;
}

namespace {
// A key of the telephone's keypad: the sum of its row's and its column's tone.
Signal keyTone(char key, double seconds, int rate) {
    static const char* const kKeys = "123456789*0#";
    static const double kRows[4] = {697, 770, 852, 941}, kColumns[3] = {1209, 1336, 1477};
    const int at = int(std::string_view(kKeys).find(key));
    Signal s = tone(Wave::Sine, kRows[at / 3], seconds, rate);
    mixInto(s, tone(Wave::Sine, kColumns[at % 3], seconds, rate), 0);
    applyAdsr(s, rate, 0.004, 0.0, 1.0, 0.008);
    return s;
}
} // namespace

gen::Sound dialIn(gen::Sound voice) {
    const int rate = voice.rate;
    const double connect = std::max(kConnectAt, voice.seconds() + 0.15);
    if (connect + 0.5 > kDialInSeconds)
        throw std::runtime_error("the dial-in sentence leaves no room for the line to answer");
    voice.samples.resize(std::size_t(kDialInSeconds * rate) * std::size_t(voice.channels), 0.0f);
    // The number, one key every 0.15 s, ending a breath before the line answers; softly, so
    // that the sentence over it stays clear.
    const std::string_view number = "08005550192";
    const double keyStep = 0.15, keyLength = 0.09;
    double at = connect - 0.3 - keyStep * double(number.size());
    for (char key : number) {
        voice.add(keyTone(key, keyLength, rate), at, 0.12f);
        at += keyStep;
    }
    // The answer tone, then the carrier's hiss until the end.
    const double answer = std::min(0.7, kDialInSeconds - connect - 0.1);
    Signal answerTone = tone(Wave::Sine, 2100, answer, rate);
    applyAdsr(answerTone, rate, 0.01, 0.0, 1.0, 0.02);
    voice.add(answerTone, connect, 0.15f);
    const double carrier = kDialInSeconds - connect - answer - 0.05;
    if (carrier > 0.1) {
        Noise noise(2400);
        Signal hiss = whiteNoise(noise, carrier, rate);
        bandpass(hiss, 1750, 0.9, rate);
        applyAdsr(hiss, rate, 0.03, 0.0, 1.0, 0.2);
        voice.add(hiss, connect + answer + 0.05, 0.4f);
    }
    voice.normalise(0.85f);
    voice.fadeEnds(0.005, 0.02);
    return voice;
}

} // namespace sounds
