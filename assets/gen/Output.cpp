/*
 * Maps the program's names to files and writes pictures and sounds there. Built-in pictures are
 * also recorded in builtins_, from which writeBuiltinTable generates a C++ source that embeds the
 * files and looks them up by name. It covers what has been recorded by then, so it belongs after
 * the jobs that write those pictures.
 */
#include "gen/Output.h"

#include "gen/Bmp.h"
#include "gen/Files.h"

#include <cctype>
#include <sstream>

namespace gen {

// Absolute paths matter for the built-in pictures: their names go into .incbin lines, which the
// assembler would otherwise resolve from its own working folder.
Output::Output(std::filesystem::path res, std::filesystem::path builtin, std::filesystem::path assets)
    : res_(std::filesystem::absolute(res)), builtin_(std::filesystem::absolute(builtin)),
      assets_(std::move(assets)) {}

std::filesystem::path Output::resFile(std::string_view windowsPath) const {
    std::string p;
    for (char c : windowsPath)
        p += c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    while (!p.empty() && p[0] == '/')
        p.erase(0, 1);
    // The prefix goes after lower-casing and after the leading slashes, so "\RES\Wav\A.wav" and
    // "wav\a.wav" name the same file.
    if (p.rfind("res/", 0) == 0) p.erase(0, 4);
    return res_ / p;
}

void Output::writeResPicture(std::string_view windowsPath, const IndexedImage& picture) const {
    writeBmp8(resFile(windowsPath), picture);
}

void Output::writeResSound(std::string_view windowsPath, const Sound& sound) const {
    writeWav(resFile(windowsPath), sound);
}

void Output::writeBuiltinPicture(const std::string& name, const IndexedImage& picture) {
    auto file = builtin_ / (name + ".bmp");
    writeBmp8(file, picture);
    // Only the map needs the lock; the bitmap is written before it, so jobs can write their files
    // at the same time.
    std::lock_guard lock(mutex_);
    builtins_[name] = file;
}

std::filesystem::path Output::scratchFile(const std::string& name) const {
    return builtin_ / "scratch" / name;
}

namespace {
// Changes whenever a picture changes, so that the table's object is rebuilt with it.
std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes) {
    // Each byte is mixed in and the result multiplied, wrapping at 64 bits, so the order of the
    // bytes counts too.
    std::uint64_t h = 1469598103934665603ull;
    for (auto b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}
} // namespace

void Output::writeBuiltinTable() const {
    std::lock_guard lock(mutex_);
    std::ostringstream cpp;
    cpp << "// Written by orvanta_mediagen: the screen pictures compiled into the program.\n"
           "#include \"ui/BuiltinPictures.h\"\n\n#include <cstdint>\n#include <string_view>\n\n";
    int n = 0;
    // The map iterates in name order, here and in the lookup below, so the same number n stands
    // for the same picture in both.
    for (auto& [name, file] : builtins_) {
        cpp << "// " << name << ": fingerprint " << std::hex << fingerprint(readFile(file)) << std::dec
            << "\n";
        // Each picture gets a start and an end label around its bytes; their difference is its
        // size in the lookup.
        cpp << "asm(\".section .rodata\\n\"\n    \".balign 16\\n\"\n    \"orvanta_pic_" << n << ":\\n\"\n"
            << "    \".incbin \\\"" << file.string() << "\\\"\\n\"\n    \"orvanta_pic_" << n
            << "_end:\\n\"\n    \".previous\\n\");\n";
        ++n;
    }
    cpp << "\nextern \"C\" {\n";
    for (int i = 0; i < n; ++i)
        cpp << "extern const std::uint8_t orvanta_pic_" << i << "[] __asm__(\"orvanta_pic_" << i
            << "\");\nextern const std::uint8_t orvanta_pic_" << i << "_end[] __asm__(\"orvanta_pic_" << i
            << "_end\");\n";
    cpp << "}\n\nnamespace ui {\n\nstd::span<const std::uint8_t> builtinPictureBytes(std::string_view name) "
           "{\n";
    n = 0;
    for (auto& [name, file] : builtins_) {
        cpp << "    if (name == \"" << name << "\") return {orvanta_pic_" << n << ", std::size_t(orvanta_pic_"
            << n << "_end - orvanta_pic_" << n << ")};\n";
        ++n;
    }
    // An unknown name yields an empty span in the generated function.
    cpp << "    return {};\n}\n\n} // namespace ui\n";
    writeText(builtin_ / "BuiltinPictures.cpp", cpp.str());
}

} // namespace gen
