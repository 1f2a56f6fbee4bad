#include "platform/Process.h"

#include "platform/Paths.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// posix_spawn's attributes and file actions, freed on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    int error = 0;

    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
        // The child gets no file of ours but the standard three (fonts, sounds, the
        // display's socket, pipes of the libraries): some are opened without O_CLOEXEC.
        error = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // Nor our blocked quit signals, nor any disposition a library set.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        if (!error) error = posix_spawnattr_setsigmask(&attr, &none);
        if (!error) error = posix_spawnattr_setsigdefault(&attr, &all);
        if (!error) error = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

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
    SpawnSetup setup;
    pid_t pid = 0;
    int rc = setup.error ? setup.error
                         : posix_spawn(&pid, file.c_str(), &setup.actions, &setup.attr, argv, environ);
    if (rc != 0) {
        if (error) *error = std::strerror(rc);
        return false;
    }
    // Not waited for by the caller: a thread of its own reaps the child when it ends, so
    // that no finished installer stays a zombie. It needs nothing of this object.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void RealProcess::endNow(int status) {
    std::fflush(nullptr);
    _exit(status);
}

} // namespace platform
