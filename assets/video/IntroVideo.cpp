#include "video/IntroVideo.h"

#include "gen/AviWriter.h"
#include "gen/Canvas.h"
#include "gen/Synth.h"
#include "paint/Shapes.h"
#include "paint/Text.h"

#include <algorithm>
#include <cmath>

namespace video {

namespace {
using namespace gen::synth;

constexpr int kWidth = 320, kHeight = 240, kFps = 15;
constexpr double kLength = 7.0, kLanding = 2.6;

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

gen::Sound soundTrack() {
    const int rate = 22050;
    gen::Sound track(rate, 1, kLength);
    Noise noise(11);
    // The whoosh of the arriving logo: noise through a band that rises, growing louder.
    {
        Signal w = whiteNoise(noise, kLanding, rate);
        Signal out(w.size());
        // A band that rises, retuned every short block (the filter keeps its state).
        const std::size_t block = 256;
        Biquad band(Biquad::Kind::BandPass, 250, 1.5, rate);
        for (std::size_t start = 0; start < w.size(); start += block) {
            double t = double(start) / double(w.size());
            band.retune(Biquad::Kind::BandPass, 250 * std::pow(14.0, t), 1.5, rate);
            for (std::size_t i = start; i < std::min(w.size(), start + block); ++i)
                out[i] = band(w[i]) * float(std::pow(t, 1.6)) * 1.6f;
        }
        track.add(out, 0.0, 0.7f);
    }
    // Landing: a soft low boom and a bright chord of bells.
    {
        Signal boom = glide(110, 42, 1.6, rate);
        applyDecay(boom, rate, 0.005, 0.35);
        track.add(boom, kLanding, 0.7f);
        const int chord[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) {
            Signal bell = fmBell(noteFrequency(chord[i]), 3.5, 2.2, 3.6, 0.5, rate);
            applyDecay(bell, rate, 0.004, 1.1);
            track.add(bell, kLanding + 0.03 * i, 0.16f);
        }
    }
    // A warm pad under the name and slogan.
    {
        const int pad[] = {48, 55, 60, 64, 67};
        for (int n : pad) {
            Signal s = tone(Wave::Saw, noteFrequency(n), kLength - kLanding, rate);
            Signal d = tone(Wave::Saw, noteFrequency(n) * 1.004, kLength - kLanding, rate, 0.3);
            mixInto(s, d, 0, 1.0f);
            lowpass(s, 900, rate, 2);
            applyAdsr(s, rate, 1.2, 0.5, 0.8, 1.4);
            track.add(s, kLanding, 0.07f);
        }
    }
    // Sparkles as the name and slogan appear.
    for (int i = 0; i < 7; ++i) {
        Signal ping = fmBell(noteFrequency(91 + (i * 5) % 12), 2.0, 1.0, 0.6, 0.2, rate);
        applyDecay(ping, rate, 0.002, 0.15);
        track.add(ping, 3.1 + i * 0.09 + (i > 3 ? 1.0 : 0.0), 0.1f);
    }
    track.normalise(0.8f);
    track.fadeEnds(0.01, 0.4);
    return track;
}

gen::RgbImage frameAt(double t) {
    gen::Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    // Stars drift slowly to the left; two layers for depth.
    for (int layer = 0; layer < 2; ++layer) {
        double shift = std::fmod(t * (layer ? 14.0 : 6.0), double(kWidth));
        cairo_save(cr);
        cairo_translate(cr, -shift, 0);
        for (int copy = 0; copy < 2; ++copy)
            paint::drawStarfield(cr, copy * kWidth, 0, kWidth, kHeight, 31 + layer, layer ? 40 : 90,
                                 layer ? 0.9 : 0.5);
        cairo_restore(cr);
    }
    // The logo flies in on a curve from the far upper left, growing.
    const double cx = 160, cy = 98, R = 58;
    double a = smooth(t / kLanding);
    double fly = std::pow(std::min(t / kLanding, 1.0), 2.2);
    double x = 40 + (cx - 40) * fly + 30 * std::sin(fly * 3.14159),
           y = 30 + (cy - 30) * fly - 20 * std::sin(fly * 3.14159);
    double scale = 0.06 + 0.94 * fly;
    if (t < kLanding) {
        // A trail of light behind it.
        for (int k = 1; k <= 6; ++k) {
            double tt = std::max(0.0, t - k * 0.06);
            double f = std::pow(tt / kLanding, 2.2);
            double px = 40 + (cx - 40) * f + 30 * std::sin(f * 3.14159),
                   py = 30 + (cy - 30) * f - 20 * std::sin(f * 3.14159);
            cairo_arc(cr, px, py, R * (0.06 + 0.94 * f) * 0.5, 0, 2 * 3.14159);
            cairo_set_source_rgba(cr, 0.6, 0.45, 1.0, 0.12 * (7 - k) / 6 * a);
            cairo_fill(cr);
        }
    }
    double orbit = 0.15 + t * 0.18;
    double shine = std::max(0.0, 1 - std::fabs(t - kLanding) / 0.35);
    paint::drawLogoDisc(cr, x, y, R * scale, orbit, shine);
    // Flash on landing.
    if (shine > 0) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35 * shine * shine);
        cairo_paint(cr);
    }
    // The name, then the slogan.
    double nameIn = smooth((t - 3.0) / 0.9);
    if (nameIn > 0) {
        cairo_save(cr);
        cairo_push_group(cr);
        double size = 34 * (1.3 - 0.3 * nameIn);
        paint::goldText(cr, "ORVANTA", 160, 196, size, paint::Face::SerifBold, 0.3 * (1 - nameIn));
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, nameIn);
        cairo_restore(cr);
    }
    double sloganIn = smooth((t - 4.2) / 0.8);
    if (sloganIn > 0) {
        paint::setFont(cr, paint::Face::Serif, 15);
        cairo_set_source_rgba(cr, 1, 1, 1, sloganIn);
        paint::centredText(cr, kSlogan, 160, 222);
    }
    // Fade to black at the very end, where the guide's own screens take over.
    double out = smooth((t - (kLength - 0.5)) / 0.5);
    if (out > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, out);
        cairo_paint(cr);
    }
    return canvas.image();
}
} // namespace

void writeIntro(const std::filesystem::path& file) {
    gen::AviWriter avi(file, kWidth, kHeight, kFps, soundTrack());
    const int frames = int(kLength * kFps);
    for (int i = 0; i < frames; ++i)
        avi.addFrame(frameAt(double(i) / kFps));
    avi.finish();
}

} // namespace video
