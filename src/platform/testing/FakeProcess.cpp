/*
 * Records or refuses program starts for a test, and truly ends the process.
 */
#include "platform/testing/FakeProcess.h"

#include <cstdio>
#include <unistd.h>

namespace platform::testing {

bool FakeProcess::start(const std::string& path, std::string* error) {
    if (refuseStart) {
        if (error) *error = "refused by the test";
        return false;
    }
    started.push_back(path);
    return true;
}

void FakeProcess::endNow(int status) {
    std::fprintf(stderr, "process ended with status %d\n", status);
    // _exit doesn't flush stdio, so pending output must be written out first.
    std::fflush(nullptr);
    _exit(status);
}

} // namespace platform::testing
