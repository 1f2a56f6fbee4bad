#pragma once
// What the fuzz targets share: a scratch folder of their own for the duration of the
// process, and writing one input into it as a file of a given name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("orvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// Removes the scratch folder when the process ends (made first, so that it outlives the folder's name).
struct ScratchCleanup {
    ScratchCleanup() { (void)scratchFolder(); }
    ~ScratchCleanup() {
        std::error_code ec;
        std::filesystem::remove_all(scratchFolder(), ec);
    }
};

inline std::filesystem::path writeInput(const std::filesystem::path& file, const std::uint8_t* data,
                                        std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace fuzz
