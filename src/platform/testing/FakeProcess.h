#pragma once
// Process services for tests: a given program folder, started programs recorded (or
// refused). The end of the process is real: it says so on standard error and exits, so a
// test that reaches it runs in a death test (EXPECT_EXIT) and checks what was printed.

#include "platform/EventLoop.h"
#include "platform/Process.h"

#include <string>
#include <vector>

namespace platform::testing {

class FakeProcess final : public Process {
public:
    explicit FakeProcess(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }
    bool start(const std::string& path, std::string* error) override;
    [[noreturn]] void endNow(int status) override;

    std::vector<std::string> started;
    bool refuseStart = false;

private:
    std::string folder_;
};

} // namespace platform::testing
