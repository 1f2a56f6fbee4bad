// Lays out every caption the lesson screens show in candidate label fonts and prints, per
// candidate, the widths that decide (the tightest one-line captions, a blank) and every
// caption that breaks otherwise than its layout wants or shows clipped. Used to choose the
// label font; the caption test pins the choice.
//   orvanta_labelfonts            all candidates
//   orvanta_labelfonts -v         and each fault

#include "tutorial/LessonCaptions.h"

#include "platform/sdl/SdlTextRenderer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::SdlTextRenderer;
using Hinting = SdlTextRenderer::Hinting;

struct Size {
    const char* name;
    int points;
    unsigned dpi;
};

const char* hintingName(Hinting h) {
    switch (h) {
    case Hinting::Normal:
        return "normal";
    case Hinting::Light:
        return "light";
    case Hinting::Mono:
        return "mono";
    case Hinting::None:
        return "none";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    const bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
    const char* faces[] = {"LiberationSans-Regular.ttf", "LiberationSansNarrow-Regular.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"};
    const Size sizes[] = {{"10px", 10, 72}, {"10.5px", 7, 108}, {"8pt@96=10.67px", 8, 96},
                          {"11px", 11, 72}, {"11.5px", 23, 36}, {"12px", 12, 72}};
    const Hinting hintings[] = {Hinting::Normal, Hinting::Light, Hinting::Mono, Hinting::None};
    const char* probes[] = {"Duke Nukem 3D", "Challenger", "FRAGMASTER", "Proposer", "QUARTZLING"};

    const auto& table = tutorial_test::lessonCaptions();
    std::printf("%zu captions\n", table.size());
    std::printf("%-34s %-14s %-6s %-4s %5s", "face", "size", "hint", "kern", "blank");
    for (const char* p : probes)
        std::printf(" %13.13s", p);
    std::printf("  faults\n");
    // Kerning is asked for on every candidate: the font engine here applies none to these
    // faces, so a second row without it measured the same.
    for (const char* face : faces) {
        for (const Size& size : sizes) {
            for (Hinting hinting : hintings) {
                for (bool kerning : {true}) {
                    std::string error;
                    auto font =
                        SdlTextRenderer::create(&error, {face, size.points, size.dpi, hinting, kerning});
                    if (!font) {
                        std::printf("%s: %s\n", face, error.c_str());
                        return 1;
                    }
                    std::vector<std::string> faults;
                    for (const auto& c : table)
                        for (const std::string& f : tutorial_test::captionFaults(c, *font))
                            faults.push_back(std::string(c.screens) + " " + std::string(c.label) + " \"" +
                                             c.caption + "\": " + f);
                    const char* shortFace = std::strrchr(face, '/') ? std::strrchr(face, '/') + 1 : face;
                    std::printf("%-34s %-14s %-6s %-4s %5d", shortFace, size.name, hintingName(hinting),
                                kerning ? "on" : "off", font->measure(" "));
                    for (const char* p : probes)
                        std::printf(" %13d", font->measure(p));
                    // The range of label widths, in per cent of the design, over which every
                    // caption still shows as it should.
                    auto passes = [&](int percent) {
                        for (const auto& c : table)
                            if (!tutorial_test::captionFaults(c, *font, percent / 100.0).empty())
                                return false;
                        return true;
                    };
                    std::printf("  %zu", faults.size());
                    if (faults.empty()) {
                        int low = 100, high = 100;
                        while (low > 80 && passes(low - 1))
                            --low;
                        while (high < 120 && passes(high + 1))
                            ++high;
                        std::printf("  widths %d%%..%d%%\n", low, high);
                        if (verbose)
                            for (int edge : {low - 1, high + 1})
                                for (const auto& c : table)
                                    for (const std::string& f :
                                         tutorial_test::captionFaults(c, *font, edge / 100.0))
                                        std::printf("    at %d%%: %s %s \"%s\": %s\n", edge,
                                                    std::string(c.screens).c_str(),
                                                    std::string(c.label).c_str(), c.caption.c_str(),
                                                    f.c_str());
                    } else {
                        std::printf("\n");
                    }
                    if (verbose)
                        for (const std::string& f : faults)
                            std::printf("    %s\n", f.c_str());
                }
            }
        }
    }
    return 0;
}
