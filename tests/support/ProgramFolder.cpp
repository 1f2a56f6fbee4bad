/*
 * Gives a test a temporary program folder whose media are symlinks into the build folder, and
 * turns links into real content where a test changes a file. The constructor links whole media
 * folders. The methods that change a file go through unlinkedCopy first and delete the link it
 * returns, so new bytes land in a new file and not in the build's own.
 */
#include "support/ProgramFolder.h"

#include "support/Harness.h"

#include "platform/Paths.h"

#include <fstream>
#include <random>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(std::string_view name) {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("orvanta-test-" + std::to_string(rd()));
    fs::path folder = root_ / std::string(name);
    fs::create_directories(folder / "res");
    for (const auto& entry : fs::directory_iterator(fs::path(Harness::buildFolder()) / "res"))
        fs::create_directory_symlink(entry.path(), folder / "res" / entry.path().filename());
    path_ = folder.string();
}

ProgramFolder::~ProgramFolder() {
    std::error_code ec;
    // remove_all deletes symlinks without following them, so the build's media stay, and the
    // error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ec);
}

// Turns the linked folder that holds relative into a real one with a link per file, so
// that one file can be changed without touching the build's media.
fs::path ProgramFolder::unlinkedCopy(std::string_view relative) {
    fs::path file = fs::path(path_) / std::string(relative);
    fs::path dir = file.parent_path();
    if (fs::is_symlink(dir)) {
        // The target has to be read while the link still exists.
        fs::path target = fs::read_symlink(dir);
        fs::remove(dir);
        fs::create_directory(dir);
        for (const auto& entry : fs::directory_iterator(target))
            fs::create_symlink(entry.path(), dir / entry.path().filename());
    }
    // The media folder is searched without regard to case, and so is this.
    for (const auto& entry : fs::directory_iterator(dir))
        if (platform::equalsIgnoreCase(entry.path().filename().string(), file.filename().string()))
            return entry.path();
    // With no match the path comes back as given, so replace can also add a new file.
    return file;
}

void ProgramFolder::remove(std::string_view relative) {
    fs::remove(unlinkedCopy(relative));
}

void ProgramFolder::replace(std::string_view relative, std::string_view bytes) {
    fs::path file = unlinkedCopy(relative);
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ProgramFolder::truncate(std::string_view relative, std::size_t n) {
    fs::path file = unlinkedCopy(relative);
    std::vector<char> data(n);
    {
        std::ifstream in(file, std::ios::binary);
        in.read(data.data(), static_cast<std::streamsize>(n));
        // An n beyond the file's length keeps the whole file: asked for 100 of 40 bytes, gcount
        // gives 40.
        data.resize(static_cast<std::size_t>(in.gcount()));
    }
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

} // namespace testing_support
