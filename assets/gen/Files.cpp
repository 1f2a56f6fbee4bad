/*
 * Reads and writes whole files as bytes; the text versions only convert between strings and bytes,
 * so line ends stay untouched.
 */
#include "gen/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gen {

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open shows up here as well, because a write to a failed stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    writeFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Stream buffer iterators deliver every byte, whitespace included; an empty file gives an
    // empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    return {bytes.begin(), bytes.end()};
}

} // namespace gen
