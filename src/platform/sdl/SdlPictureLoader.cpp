#include "platform/sdl/SdlPictureLoader.h"

#include "platform/Paths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
struct RwClose {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwClose>;

Picture fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

std::int32_t le32(const Uint8* p) {
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<Uint32>(p[3]) << 24));
}

// The file header and the size fields of the info header, read before anything is
// decoded; the stream is left where it began. Empty when the picture may be decoded.
std::string checkHeader(SDL_RWops* rw) {
    const Sint64 start = SDL_RWtell(rw);
    Uint8 h[26] = {};
    const std::size_t got = SDL_RWread(rw, h, 1, sizeof h);
    SDL_RWseek(rw, start, RW_SEEK_SET);
    if (got < 2 || h[0] != 'B' || h[1] != 'M') return "not a BMP bitmap";
    if (got < sizeof h) return "the bitmap header is cut short";
    const std::int32_t infoSize = le32(h + 14);
    long long w = 0, h32 = 0;
    if (infoSize == 12) { // the old core header: 16-bit sizes
        w = h[18] | (h[19] << 8);
        h32 = h[20] | (h[21] << 8);
    } else if (infoSize >= 40) {
        w = le32(h + 18);
        h32 = std::llabs(le32(h + 22)); // negative: stored top row first
    } else {
        return "the bitmap header is not one this program reads";
    }
    if (w <= 0 || h32 <= 0) return "the bitmap has no pixels";
    if (w > SdlPictureLoader::kMaxSide || h32 > SdlPictureLoader::kMaxSide)
        return "the bitmap claims " + std::to_string(w) + " x " + std::to_string(h32) +
               " pixels, more than " + std::to_string(SdlPictureLoader::kMaxSide) + " x " +
               std::to_string(SdlPictureLoader::kMaxSide);
    return {};
}

// A 256-colour picture keeps its bytes and its palette, opaque like every picture without
// an alpha channel; colours past the file's palette are black.
Picture indexedCopy(const SDL_Surface& loaded) {
    Bitmap::Palette palette;
    palette.fill(0xFF000000u);
    const SDL_Palette& p = *loaded.format->palette;
    for (int i = 0; i < std::min(p.ncolors, 256); ++i)
        palette[static_cast<std::size_t>(i)] =
            0xFF000000u | (Uint32{p.colors[i].r} << 16) | (Uint32{p.colors[i].g} << 8) | p.colors[i].b;
    const auto w = static_cast<std::size_t>(loaded.w);
    std::vector<std::uint8_t> indices(w * static_cast<std::size_t>(loaded.h));
    const auto* src = static_cast<const std::uint8_t*>(loaded.pixels);
    for (int y = 0; y < loaded.h; ++y)
        std::memcpy(indices.data() + static_cast<std::size_t>(y) * w,
                    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(loaded.pitch), w);
    return std::make_shared<Bitmap>(loaded.w, loaded.h, std::move(indices), palette);
}

// Decodes the bitmap once and converts it straight into the picture's own pixels.
Picture fromBmp(SDL_RWops* rw, std::string* error) {
    if (std::string why = checkHeader(rw); !why.empty()) return fail(error, why);
    SurfacePtr loaded(IMG_LoadBMP_RW(rw));
    if (!loaded) return fail(error, IMG_GetError());
    if (loaded->format->format == SDL_PIXELFORMAT_INDEX8 && loaded->format->palette && loaded->w > 0 &&
        loaded->h > 0) {
        if (SDL_MUSTLOCK(loaded.get()) && SDL_LockSurface(loaded.get()) != 0)
            return fail(error, SDL_GetError());
        Picture picture = indexedCopy(*loaded);
        if (SDL_MUSTLOCK(loaded.get())) SDL_UnlockSurface(loaded.get());
        return picture;
    }
    auto bitmap = std::make_shared<Bitmap>(loaded->w, loaded->h);
    if (bitmap->empty()) return fail(error, "the picture has no pixels");
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap->data(), loaded->w, loaded->h, 32,
                                                         loaded->w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return fail(error, SDL_GetError());
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
        return fail(error, SDL_GetError());
    // Without an alpha channel the picture is opaque, whatever the padding bytes or the
    // palette's unused fourth bytes hold.
    if (!SDL_ISPIXELFORMAT_ALPHA(loaded->format->format)) {
        std::uint32_t* p = bitmap->data();
        for (std::size_t i = 0, n = static_cast<std::size_t>(loaded->w) * loaded->h; i < n; ++i)
            p[i] |= 0xFF000000u;
    }
    return bitmap;
}
} // namespace

Picture SdlPictureLoader::load(std::string_view windowsPath, std::string* error) {
    if (windowsPath.empty()) return nullptr;
    auto path = resolvePath(windowsPath);
    if (!path) return fail(error, "file not found");
    RwPtr rw(SDL_RWFromFile(path->c_str(), "rb"));
    if (!rw) return fail(error, SDL_GetError());
    return fromBmp(rw.get(), error);
}

Picture SdlPictureLoader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) return fail(error, "no picture data");
    RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return fail(error, SDL_GetError());
    return fromBmp(rw.get(), error);
}

} // namespace platform
