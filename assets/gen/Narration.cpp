/*
 * Parses the narration file into a map from id to text. Lines are joined in `pending` until one
 * does not end in a backslash; then the entry is split and stored.
 */
#include "gen/Narration.h"

#include "gen/Files.h"

#include <sstream>
#include <stdexcept>

namespace gen {

namespace {
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
} // namespace

Narration Narration::load(const std::filesystem::path& file) {
    Narration n;
    std::istringstream in(readText(file));
    std::string line, pending;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = trim(line);
        // Skipping applies only between entries: inside a continued one, a line starting with '#'
        // is text.
        if (pending.empty() && (line.empty() || line[0] == '#')) continue;
        bool more = !line.empty() && line.back() == '\\';
        if (more) line = trim(line.substr(0, line.size() - 1));
        // Pieces are joined by one space: "a = one \" followed by "two" gives "a = one two".
        pending += pending.empty() ? line : " " + line;
        if (more) continue;
        auto eq = pending.find('=');
        if (eq == std::string::npos)
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected id = text");
        // The split is at the first '=', so the text may contain more of them. A repeated id
        // replaces the earlier text.
        n.texts_[trim(pending.substr(0, eq))] = trim(pending.substr(eq + 1));
        pending.clear();
    }
    return n;
}

const std::string& Narration::text(const std::string& id) const {
    auto it = texts_.find(id);
    if (it == texts_.end()) throw std::runtime_error("no narration text for '" + id + "'");
    return it->second;
}

} // namespace gen
