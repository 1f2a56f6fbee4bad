#pragma once
// The lines a user reads on standard error about files and devices ("orvanta: ..."). Each
// subject, a file's real path or a device's name, is reported once per run however often
// it is used, so a missing picture read at every mouse move gives one line. A folder that
// was reported as a whole (the missing media folder) covers every subject inside it. It
// does not decide what is worth a line; the layer that finds the fault does.

#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Report {
public:
    explicit Report(std::ostream& out);

    // Prints "orvanta: <text>" unless the subject was reported before or lies under a
    // folder left out; true when it printed.
    bool once(const std::string& subject, std::string_view text);
    // Prints "orvanta: <text>" every time.
    void line(std::string_view text);
    // Subjects that begin with prefix print nothing from now on.
    void leaveOut(std::string prefix);

private:
    std::ostream& out_;
    std::set<std::string> seen_;
    std::vector<std::string> leftOut_;
};

// Reports through r, or straight to standard error when there is none.
void reportOnce(Report* r, const std::string& subject, std::string_view text);

} // namespace platform
