// Placeholder until the generator lands: writes an empty table of built-in pictures.
#include <filesystem>
#include <fstream>
#include <string>
int main(int argc, char** argv) {
    std::string builtin;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--builtin") builtin = argv[i + 1];
    std::filesystem::create_directories(builtin);
    std::ofstream(builtin + "/BuiltinPictures.cpp")
        << "#include \"ui/BuiltinPictures.h\"\nnamespace ui {\nstd::span<const std::uint8_t> "
           "builtinPictureBytes(std::string_view) { return {}; }\n}\n";
}
