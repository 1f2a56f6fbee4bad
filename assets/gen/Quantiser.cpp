#include "gen/Quantiser.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace gen {

namespace {

struct Weighted {
    std::uint32_t colour;
    std::uint32_t count;
};

// Perceptual weights for the distance between colours.
constexpr int kWr = 3, kWg = 4, kWb = 2;

// Squared distance, at most 9 * 255 * 255 = 585225, which fits an int easily.
inline int distance(std::uint32_t a, std::uint32_t b) {
    int dr = red(a) - red(b), dg = green(a) - green(b), db = blue(a) - blue(b);
    return kWr * dr * dr + kWg * dg * dg + kWb * db * db;
}

std::vector<Weighted> histogram(const std::vector<std::uint32_t>& px) {
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    counts.reserve(px.size() / 4 + 16);
    for (auto c : px)
        ++counts[c];
    std::vector<Weighted> out;
    out.reserve(counts.size());
    for (auto [c, n] : counts)
        out.push_back({c, n});
    // The hash map's order is unspecified; sorting makes the later steps repeatable.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.colour < b.colour; });
    return out;
}

struct Box {
    std::size_t begin, end; // range in the colour list
    double error = 0;       // weighted squared spread
    int axis = 0;
};

int channel(std::uint32_t c, int axis) {
    return axis == 0 ? red(c) : axis == 1 ? green(c) : blue(c);
}

// Computes a box's weighted spread and picks the channel with the largest share as the axis to
// split. The spread is the sum of squares less the squared sum over the count: red values 10 and
// 20, once each, give 500 - 900 / 2 = 50, times the weight 3 is 150.
void measure(Box& box, const std::vector<Weighted>& colours) {
    double n = 0, s[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        double w = colours[i].count;
        n += w;
        for (int a = 0; a < 3; ++a) {
            double v = channel(colours[i].colour, a);
            s[a] += w * v;
            q[a] += w * v * v;
        }
    }
    const double weights[3] = {kWr, kWg, kWb};
    double best = -1;
    box.error = 0;
    for (int a = 0; a < 3; ++a) {
        double var = n > 0 ? (q[a] - s[a] * s[a] / n) * weights[a] : 0;
        box.error += var;
        if (var > best) best = var, box.axis = a;
    }
    // One colour cannot be split; zero keeps medianCut from choosing it, whatever rounding left
    // over.
    if (box.end - box.begin < 2) box.error = 0;
}

// Splits the box with the largest error until there are `wanted` boxes, then returns each box's
// average weighted by count. The colour list must not be empty, or the average would divide by
// zero.
std::vector<std::uint32_t> medianCut(std::vector<Weighted> colours, int wanted) {
    std::vector<Box> boxes;
    Box all{0, colours.size()};
    measure(all, colours);
    boxes.push_back(all);
    while (int(boxes.size()) < wanted) {
        auto it = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.error < b.error; });
        // Nothing left to split, so the palette may be shorter than wanted.
        if (it->error <= 0) break;
        Box box = *it;
        int axis = box.axis;
        // Reorders only this box's range, so the other boxes stay valid.
        std::sort(colours.begin() + box.begin, colours.begin() + box.end, [axis](auto& a, auto& b) {
            int ca = channel(a.colour, axis), cb = channel(b.colour, axis);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        double run = 0;
        std::size_t cut = box.begin + 1;
        // Cuts where half of the pixels are reached, but stops before the last colour so that
        // neither half is empty: counts 1, 1 and 6 split into the first two and the last.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            run += colours[i].count;
            cut = i + 1;
            if (run >= total / 2) break;
        }
        Box a{box.begin, cut}, b{cut, box.end};
        measure(a, colours);
        measure(b, colours);
        *it = a;
        // May move the vector's storage, so `it` must not be used after this.
        boxes.push_back(b);
    }
    std::vector<std::uint32_t> palette;
    for (auto& box : boxes) {
        double n = 0, r = 0, g = 0, bl = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            double w = colours[i].count;
            n += w;
            r += w * red(colours[i].colour);
            g += w * green(colours[i].colour);
            bl += w * blue(colours[i].colour);
        }
        palette.push_back(rgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n))));
    }
    return palette;
}

// On a tie the lowest index wins. The starting value lies above every possible distance.
int nearest(std::uint32_t c, const std::vector<std::uint32_t>& palette) {
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < int(palette.size()); ++i) {
        int d = distance(c, palette[i]);
        if (d < bestD) bestD = d, best = i;
        if (d == 0) break;
    }
    return best;
}

// k-means rounds over the colour list; entries below `fixedCount` stay as they are.
void refine(std::vector<std::uint32_t>& palette, const std::vector<Weighted>& colours, std::size_t fixedCount,
            int rounds) {
    // The fixed entries take part in the matching, so the others move towards colours that the
    // fixed ones serve less well. An entry that no colour chose keeps its value.
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> n(palette.size()), r(palette.size()), g(palette.size()), b(palette.size());
        for (auto& w : colours) {
            int k = nearest(w.colour, palette);
            n[k] += w.count;
            r[k] += double(w.count) * red(w.colour);
            g[k] += double(w.count) * green(w.colour);
            b[k] += double(w.count) * blue(w.colour);
        }
        for (std::size_t k = fixedCount; k < palette.size(); ++k)
            if (n[k] > 0)
                palette[k] = rgb(int(std::lround(r[k] / n[k])), int(std::lround(g[k] / n[k])),
                                 int(std::lround(b[k] / n[k])));
    }
}

// Remembers the answer per colour. It holds a reference to the palette, which must outlive it and
// stay unchanged.
class NearestCache {
public:
    explicit NearestCache(const std::vector<std::uint32_t>& palette) : palette_(palette) {}
    int operator()(std::uint32_t c) {
        auto it = map_.find(c);
        if (it != map_.end()) return it->second;
        int k = nearest(c, palette_);
        map_.emplace(c, k);
        return k;
    }

private:
    const std::vector<std::uint32_t>& palette_;
    std::unordered_map<std::uint32_t, int> map_;
};

// Gives each pixel a palette index. `keep` and `base` go together: a kept pixel copies its index
// from base, so the palette must begin with base's entries. It may hold at most 256 colours, as an
// index is one byte.
IndexedImage mapPixels(const RgbImage& picture, const std::vector<std::uint32_t>& palette, float dither,
                       const std::vector<bool>* keep, const IndexedImage* base) {
    IndexedImage out;
    out.width = picture.width;
    out.height = picture.height;
    out.paletteSize = int(palette.size());
    std::copy(palette.begin(), palette.end(), out.palette.begin());
    out.index.resize(picture.px.size());
    NearestCache cache(palette);
    const int w = picture.width;
    // Errors for two rows, three channels per cell. The spare cell at each end lets a pixel pass
    // errors left and right without edge tests; hence the x + 1 when reading.
    std::vector<float> err(std::size_t(w + 2) * 3 * 2, 0.0f);
    for (int y = 0; y < picture.height; ++y) {
        // The two rows swap roles by the parity of y: what was `next` becomes `cur`, and the new
        // `next` is cleared before it collects errors.
        float* cur = err.data() + (y % 2) * (w + 2) * 3;
        float* next = err.data() + ((y + 1) % 2) * (w + 2) * 3;
        std::fill(next, next + (w + 2) * 3, 0.0f);
        for (int x = 0; x < w; ++x) {
            std::size_t i = std::size_t(y) * w + x;
            if (keep && (*keep)[i]) {
                out.index[i] = base->index[i];
                continue;
            }
            std::uint32_t c = picture.px[i];
            if (dither <= 0) {
                out.index[i] = std::uint8_t(cache(c));
                continue;
            }
            float v[3] = {red(c) + cur[(x + 1) * 3], green(c) + cur[(x + 1) * 3 + 1],
                          blue(c) + cur[(x + 1) * 3 + 2]};
            int q[3];
            for (int a = 0; a < 3; ++a)
                q[a] = std::clamp(int(std::lround(v[a])), 0, 255);
            int k = cache(rgb(q[0], q[1], q[2]));
            out.index[i] = std::uint8_t(k);
            std::uint32_t p = palette[k];
            // The error is taken from the value before clamping and scaled by the dither strength.
            float e[3] = {(v[0] - red(p)) * dither, (v[1] - green(p)) * dither, (v[2] - blue(p)) * dither};
            for (int a = 0; a < 3; ++a) {
                // Floyd-Steinberg shares: an error of 16 puts 7 on the right, 3 below left, 5
                // below and 1 below right.
                cur[(x + 2) * 3 + a] += e[a] * 7 / 16;
                next[x * 3 + a] += e[a] * 3 / 16;
                next[(x + 1) * 3 + a] += e[a] * 5 / 16;
                next[(x + 2) * 3 + a] += e[a] * 1 / 16;
            }
        }
    }
    return out;
}

} // namespace

IndexedImage quantise(const RgbImage& picture, const QuantiseOptions& options) {
    auto colours = histogram(picture.px);
    std::vector<std::uint32_t> palette;
    // With few enough colours each gets its own entry, so the result is exact and needs no
    // dithering.
    if (int(colours.size()) <= options.colours) {
        for (auto& w : colours)
            palette.push_back(w.colour);
        return mapPixels(picture, palette, 0, nullptr, nullptr);
    }
    palette = medianCut(colours, options.colours);
    refine(palette, colours, 0, 3);
    std::sort(palette.begin(), palette.end());
    // Rounding can make entries equal; unique removes only neighbours, hence the sort before it.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return mapPixels(picture, palette, options.dither, nullptr, nullptr);
}

IndexedImage quantiseOver(const RgbImage& frame, const RgbImage& baseRgb, const IndexedImage& base,
                          int colours) {
    std::vector<bool> keep(frame.px.size());
    std::vector<std::uint32_t> changed;
    for (std::size_t i = 0; i < frame.px.size(); ++i) {
        keep[i] = frame.px[i] == baseRgb.px[i];
        if (!keep[i]) changed.push_back(frame.px[i]);
    }
    std::vector<std::uint32_t> palette(base.palette.begin(), base.palette.begin() + base.paletteSize);
    int room = std::min(colours, 256) - base.paletteSize;
    if (!changed.empty() && room > 0) {
        auto counts = histogram(changed);
        std::vector<std::uint32_t> extra;
        if (int(counts.size()) <= room)
            for (auto& w : counts)
                extra.push_back(w.colour);
        else
            extra = medianCut(counts, room);
        std::size_t fixed = palette.size();
        palette.insert(palette.end(), extra.begin(), extra.end());
        refine(palette, counts, fixed, 2);
    }
    return mapPixels(frame, palette, 0, &keep, &base);
}

} // namespace gen
