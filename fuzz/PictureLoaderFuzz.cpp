// The picture loader on any bytes, from memory and from a file of the name a screen asks for:
// a picture it gives has pixels, and no input makes it crash.

#include "FuzzFiles.h"

#include "platform/sdl/SdlPictureLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchCleanup cleanup;
    platform::SdlPictureLoader loader;
    std::string error;
    const platform::Picture fromMemory = loader.decode(std::span(data, size), &error);
    if (fromMemory && fromMemory->empty()) std::abort();
    fuzz::writeInput(fuzz::scratchFolder() / "res/costs3.bmp", data, size);
    const platform::Picture fromFile =
        loader.load(fuzz::scratchFolder().string() + "\\RES\\Costs3.bmp", &error);
    if (fromFile && fromFile->empty()) std::abort();
    if (bool(fromMemory) != bool(fromFile)) std::abort();
    return 0;
}
