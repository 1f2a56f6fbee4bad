#pragma once
// Where the generator writes: the res folder (Windows-style names as the program gives them,
// stored lower-case), the built-in screen pictures with their table, and a scratch folder.
// Safe to call from several jobs at once.

#include "gen/Image.h"
#include "gen/Sound.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace gen {

class Output {
public:
    Output(std::filesystem::path res, std::filesystem::path builtin, std::filesystem::path assets);

    // "\res\wav\start.wav" (or "wav\start.wav") -> <res>/wav/start.wav
    std::filesystem::path resFile(std::string_view windowsPath) const;
    void writeResPicture(std::string_view windowsPath, const IndexedImage& picture) const;
    void writeResSound(std::string_view windowsPath, const Sound& sound) const;
    // Writes <builtin>/<name>.bmp and enters it in the table of built-in pictures.
    void writeBuiltinPicture(const std::string& name, const IndexedImage& picture);
    std::filesystem::path scratchFile(const std::string& name) const;
    const std::filesystem::path& assets() const { return assets_; }

    // Writes <builtin>/BuiltinPictures.cpp for every picture entered so far.
    void writeBuiltinTable() const;

private:
    std::filesystem::path res_, builtin_, assets_;
    mutable std::mutex mutex_;
    std::map<std::string, std::filesystem::path> builtins_;
};

} // namespace gen
