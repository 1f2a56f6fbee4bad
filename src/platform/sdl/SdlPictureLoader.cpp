/*
 * Decodes a picture from a file or from memory and delivers it as a 32-bit ARGB Bitmap. Both ways
 * end in toPicture, which accepts a null surface, so a failed decode and a failed conversion are
 * reported along the same path. SurfacePtr owns the surfaces and frees them on every return.
 */
#include "platform/sdl/SdlPictureLoader.h"

#include "platform/Paths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

Picture fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

Picture toPicture(SurfacePtr loaded, std::string* error) {
    if (!loaded) return fail(error, IMG_GetError());
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return fail(error, SDL_GetError());
    auto bitmap = std::make_shared<Bitmap>(argb->w, argb->h);
    if (bitmap->empty()) return fail(error, "the picture has no pixels");
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    // Without an alpha channel or a colour key the picture is opaque, whatever the padding
    // bytes or the palette's unused fourth bytes hold.
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !SDL_HasColorKey(loaded.get());
    // Rows are copied one by one because the surface's pitch may exceed the width times 4: a row
    // of 3 pixels holds 12 bytes of data even where the next row starts further on.
    for (int y = 0; y < argb->h; ++y) {
        const auto* src =
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch;
        std::memcpy(bitmap->row(y), src, static_cast<std::size_t>(argb->w) * 4);
        if (opaque)
            for (int x = 0; x < argb->w; ++x)
                bitmap->row(y)[x] |= 0xFF000000u;
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return bitmap;
}
} // namespace

// An empty path gives the empty picture without touching *error, so the caller gets no reason for
// it.
Picture SdlPictureLoader::load(std::string_view windowsPath, std::string* error) {
    if (windowsPath.empty()) return nullptr;
    auto path = resolvePath(windowsPath);
    if (!path) return fail(error, "file not found");
    return toPicture(SurfacePtr(IMG_Load(path->c_str())), error);
}

Picture SdlPictureLoader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) return fail(error, "no picture data");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(error, SDL_GetError());
    // The 1 makes SDL2_image close rw itself, also when decoding fails.
    return toPicture(SurfacePtr(IMG_Load_RW(rw, 1)), error);
}

} // namespace platform
