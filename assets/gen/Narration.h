#pragma once
// The narration texts, read from a text file of "id = text" lines (blank lines and lines
// starting with '#' are skipped; a line ending in '\' goes on in the next). Lookup of an
// unknown id throws, so that a typo fails the generation instead of making a silent file.

#include <filesystem>
#include <map>
#include <string>

namespace gen {

class Narration {
public:
    static Narration load(const std::filesystem::path& file);
    const std::string& text(const std::string& id) const;
    const std::map<std::string, std::string>& all() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};

} // namespace gen
