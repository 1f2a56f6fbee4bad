#include "platform/Paths.h"

#include "platform/Report.h"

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

namespace {

std::string withSlashes(std::string_view windowsPath) {
    std::string p(windowsPath);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Walks p component by component without regard to case. Gives the part that exists and,
// in rest, what is left of p from the first component that was not found ("" when all was).
fs::path walk(const std::string& p, std::string& rest) {
    std::error_code ec;
    fs::path current = p.front() == '/' ? fs::path("/") : fs::current_path(ec);
    std::size_t pos = 0;
    while (pos < p.size()) {
        std::size_t next = p.find('/', pos);
        if (next == std::string::npos) next = p.size();
        const std::string part = p.substr(pos, next - pos);
        const std::size_t start = pos;
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        fs::path exact = current / part;
        if (fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        std::optional<fs::path> found;
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (equalsIgnoreCase(it->path().filename().string(), part)) {
                found = it->path();
                break;
            }
        }
        if (!found) {
            rest = p.substr(start);
            return current;
        }
        current = *found;
    }
    rest.clear();
    return current;
}

} // namespace

std::optional<fs::path> resolvePath(std::string_view windowsPath) {
    const std::string p = withSlashes(windowsPath);
    if (p.empty()) return std::nullopt;
    std::error_code ec;
    if (fs::exists(p, ec)) return fs::path(p);
    std::string rest;
    fs::path found = walk(p, rest);
    if (!rest.empty()) return std::nullopt;
    return found;
}

std::string realPath(std::string_view windowsPath) {
    std::string p = withSlashes(windowsPath);
    if (p.empty()) return p;
    std::error_code ec;
    if (fs::exists(p, ec)) return fs::path(p).lexically_normal().string();
    std::string rest;
    fs::path found = walk(p, rest);
    if (!rest.empty()) found /= rest;
    return found.lexically_normal().string();
}

std::string reportSubject(std::string_view windowsPath) {
    return toLower(realPath(windowsPath));
}

bool checkMediaFolder(const std::string& programFolder, Report& report) {
    const std::string folder = programFolder + "/res";
    std::error_code ec;
    if (auto found = resolvePath(folder); found && fs::is_directory(*found, ec)) return true;
    const std::string real = realPath(folder);
    report.once(toLower(real), "the media folder " + real + " is missing: no pictures, sounds or video");
    report.leaveOut(toLower(real) + "/");
    return false;
}

} // namespace platform
