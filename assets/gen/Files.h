#pragma once
// Small file helpers for the generator: whole-file write (creating folders) and read.
// Errors throw std::runtime_error with the path in the message.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void writeText(const std::filesystem::path& file, const std::string& text);
std::vector<std::uint8_t> readFile(const std::filesystem::path& file);
std::string readText(const std::filesystem::path& file);

} // namespace gen
