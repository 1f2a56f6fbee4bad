#pragma once
// The lines a user reads on standard error about files and devices ("orvanta: ..."). Each
// subject, a file's real path or a device's name, is reported once per run however often
// it is used, so a missing picture read at every mouse move gives one line. It does not
// decide what is worth a line; the layer that finds the fault does.

#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class Report {
public:
    explicit Report(std::ostream& out);

    // Prints "orvanta: <text>" unless the subject was reported before; true when it printed.
    bool once(const std::string& subject, std::string_view text);
    // Prints "orvanta: <text>" every time.
    void line(std::string_view text);

private:
    std::ostream& out_;
    std::set<std::string> seen_;
};

// Reports through r, or straight to standard error when there is none.
void reportOnce(Report* r, const std::string& subject, std::string_view text);

} // namespace platform
