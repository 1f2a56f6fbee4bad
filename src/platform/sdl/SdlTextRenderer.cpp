#include "platform/sdl/SdlTextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <filesystem>
#include <vector>

#ifndef ORVANTA_FONT_DIR
#define ORVANTA_FONT_DIR "/usr/share/fonts/truetype/liberation"
#endif

namespace platform {

namespace {
// Where the distributions put Liberation Sans, so no font lookup service is needed.
constexpr std::array kFontDirs = {
    ORVANTA_FONT_DIR,
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/liberation-sans",
    "/usr/share/fonts/liberation",
    "/usr/share/fonts/TTF",
    "/usr/local/share/fonts",
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

inline std::uint32_t blend(std::uint32_t dst, std::uint32_t rgb, std::uint32_t a) {
    if (a == 0) return dst;
    if (a == 255) return 0xFF000000u | rgb;
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t s = (rgb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}
int ttfHinting(SdlTextRenderer::Hinting h) {
    switch (h) {
    case SdlTextRenderer::Hinting::Light:
        return TTF_HINTING_LIGHT;
    case SdlTextRenderer::Hinting::Mono:
        return TTF_HINTING_MONO;
    case SdlTextRenderer::Hinting::None:
        return TTF_HINTING_NONE;
    case SdlTextRenderer::Hinting::Normal:
        break;
    }
    return TTF_HINTING_NORMAL;
}
} // namespace

// Liberation Sans at 11 px with the strong (monochrome) hinter, drawn smooth: its outlines
// snap to whole pixels as a bitmap screen font's glyphs do, which keeps the advances narrow
// (3 px a blank, "Duke Nukem 3D" 75 px against 81 with the normal hinter). Measured over
// every caption of the lessons (tests/tools/LabelFonts.cpp): each one-line caption fits its
// label and each blank-laid caption wraps where its layout wants, with the labels anywhere
// from 96 % to 103 % of their widths.
const SdlTextRenderer::Face SdlTextRenderer::kLabelFace{"LiberationSans-Regular.ttf", 11, 72, Hinting::Mono,
                                                        true};

// TTF_Init and TTF_Quit count, so every renderer may hold the library.
struct SdlTextRenderer::Library {
    Library() = default;
    ~Library() { TTF_Quit(); }
};

void SdlTextRenderer::FontCloser::operator()(TTF_Font* f) const {
    TTF_CloseFont(f);
}

SdlTextRenderer::SdlTextRenderer(std::unique_ptr<Library> lib, std::unique_ptr<TTF_Font, FontCloser> font,
                                 std::string path)
    : library_(std::move(lib)), font_(std::move(font)), path_(std::move(path)) {}

SdlTextRenderer::~SdlTextRenderer() = default;

std::unique_ptr<SdlTextRenderer> SdlTextRenderer::create(std::string* error, const Face& face) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (TTF_Init() != 0) return fail(std::string("cannot start the font library: ") + TTF_GetError());
    auto lib = std::make_unique<Library>();
    const std::string file(face.file);
    std::vector<std::string> paths;
    if (file.starts_with('/'))
        paths.push_back(file);
    else
        for (const char* dir : kFontDirs)
            paths.push_back(std::string(dir) + "/" + file);
    std::error_code ec;
    for (const std::string& path : paths) {
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::unique_ptr<TTF_Font, FontCloser> font(
            TTF_OpenFontDPI(path.c_str(), face.points, face.dpi, face.dpi));
        if (!font) continue;
        TTF_SetFontHinting(font.get(), ttfHinting(face.hinting));
        TTF_SetFontKerning(font.get(), face.kerning ? 1 : 0);
        return std::unique_ptr<SdlTextRenderer>(new SdlTextRenderer(std::move(lib), std::move(font), path));
    }
    return fail("cannot find the font " + file + " (install fonts-liberation)");
}

int SdlTextRenderer::measure(std::string_view text) const {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view doesn't promise.
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_.get(), s.c_str(), &w, &h) != 0) return 0;
    return w;
}

void SdlTextRenderer::drawLine(Bitmap& target, int x, int y, std::string_view text, std::uint32_t argb,
                               const Rect& clip) const {
    if (text.empty()) return;
    Rect area = clip.intersected({0, 0, target.width(), target.height()});
    // Skips the rendering when the line can't show. The left side can't be tested yet, since the
    // width is known only once the text is rendered.
    if (area.empty() || y >= area.bottom() || y + kLineHeight <= area.y || x >= area.right()) return;
    std::string s(text);
    SDL_Color colour{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font_.get(), s.c_str(), colour));
    if (!rendered) return;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!rendered) return;
    }
    Rect c = Rect{x, y, rendered->w, rendered->h}.intersected(area);
    if (c.empty()) return;
    if (SDL_MUSTLOCK(rendered.get())) SDL_LockSurface(rendered.get());
    const std::uint32_t rgb = argb & 0x00FFFFFFu;
    // yy and xx are target coordinates; subtracting y and x gives those of the surface. With y 10
    // and a clip that starts at 14, the first source row is 4.
    for (int yy = c.y; yy < c.bottom(); ++yy) {
        auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rendered->pixels) +
                                                   static_cast<std::size_t>(yy - y) * rendered->pitch);
        std::uint32_t* dst = target.row(yy);
        for (int xx = c.x; xx < c.right(); ++xx)
            dst[xx] = blend(dst[xx], rgb, src[xx - x] >> 24);
    }
    if (SDL_MUSTLOCK(rendered.get())) SDL_UnlockSurface(rendered.get());
}

} // namespace platform
