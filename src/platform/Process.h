#pragma once
// The process services the screens use: the program's own folder, starting another
// program by its path (no shell, not waiting for it, none of our files or blocked
// signals passed on, reaped when it ends), and ending at once with no unload handler and
// no destructor that could touch a screen.

#include <string>

namespace platform {

class Process {
public:
    virtual ~Process() = default;
    // Without a trailing separator, except for the root.
    virtual std::string programFolder() const = 0;
    // Starts the program at path in a window of its own; false (and a reason) when it could not start.
    virtual bool start(const std::string& path, std::string* error) = 0;
    [[noreturn]] virtual void endNow(int status) = 0;
};

class RealProcess final : public Process {
public:
    // folderOverride replaces /proc/self/exe's folder (empty: use it).
    explicit RealProcess(std::string folderOverride = {});
    std::string programFolder() const override { return folder_; }
    bool start(const std::string& path, std::string* error) override;
    [[noreturn]] void endNow(int status) override;

private:
    std::string folder_;
};

} // namespace platform
