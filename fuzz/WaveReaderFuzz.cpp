// The wave header reader on any file: a header it accepts describes data that lies inside
// the file, and no file makes it read out of bounds.

#include "FuzzFiles.h"

#include "platform/audio/WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchCleanup cleanup;
    const auto file = fuzz::writeInput(fuzz::scratchFolder() / "input.wav", data, size);
    std::string error;
    const auto info = platform::readWaveInfo(file, &error);
    if (info && info->dataOffset + info->dataBytes > size) std::abort();
    if (info) (void)info->length();
    return 0;
}
