#include "platform/Process.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

RealProcess::RealProcess(std::string folderOverride) : folder_(std::move(folderOverride)) {
    if (!folder_.empty()) return;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    folder_ = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    if (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

bool RealProcess::start(const std::string& path, std::string* error) {
    auto resolved = resolvePath(path);
    if (!resolved) {
        if (error) *error = "file not found: " + path;
        return false;
    }
    std::string file = resolved->string();
    char* argv[] = {file.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (error) *error = std::strerror(rc);
        return false;
    }
    // Not waited for; SIGCHLD is left at its default so that a finished child is reaped
    // by the next start or by the end of the program.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return true;
}

void RealProcess::endNow(int status) {
    std::fflush(nullptr);
    _exit(status);
}

} // namespace platform
