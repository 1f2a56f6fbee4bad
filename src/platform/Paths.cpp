/*
 * Resolves a path by trying it as spelled, then walking it component by component from the root or
 * the current folder. Each step prefers an exact name and falls back to a case-blind scan of the
 * folder reached so far. A component with no match ends the walk without a result.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // A negative char passed to tolower is undefined behaviour, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<fs::path> resolvePath(std::string_view windowsPath) {
    std::string p(windowsPath);
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty()) return std::nullopt;
    std::error_code ec;
    if (fs::exists(p, ec)) return fs::path(p);

    fs::path current = p.front() == '/' ? fs::path("/") : fs::current_path(ec);
    std::size_t pos = 0;
    while (pos < p.size()) {
        std::size_t next = p.find('/', pos);
        if (next == std::string::npos) next = p.size();
        std::string part = p.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        // With both A.wav and a.wav present, the exact spelling wins; the scan's order is
        // unspecified.
        fs::path exact = current / part;
        if (fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        std::optional<fs::path> found;
        // If current can't be opened as a folder, ec is set and the loop is skipped, giving no
        // result instead of an exception.
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (equalsIgnoreCase(it->path().filename().string(), part)) {
                found = it->path();
                break;
            }
        }
        if (!found) return std::nullopt;
        current = *found;
    }
    return current;
}

} // namespace platform
