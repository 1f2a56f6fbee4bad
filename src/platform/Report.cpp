#include "platform/Report.h"

#include <iostream>

namespace platform {

Report::Report(std::ostream& out) : out_(out) {}

bool Report::once(const std::string& subject, std::string_view text) {
    for (const std::string& prefix : leftOut_)
        if (subject.starts_with(prefix)) return false;
    if (!seen_.insert(subject).second) return false;
    line(text);
    return true;
}

void Report::line(std::string_view text) {
    out_ << "orvanta: " << text << '\n' << std::flush;
}

void Report::leaveOut(std::string prefix) {
    leftOut_.push_back(std::move(prefix));
}

void reportOnce(Report* r, const std::string& subject, std::string_view text) {
    if (r) {
        r->once(subject, text);
    } else {
        std::cerr << "orvanta: " << text << '\n';
    }
}

} // namespace platform
