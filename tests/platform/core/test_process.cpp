// The real process services: a started program inherits no file of ours but the standard
// three and no blocked signal, is reaped when it ends, and a file that cannot run is one
// failure with its reason; quit signals become one request, then the program's end.

#include "platform/Process.h"
#include "platform/QuitSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ProcessFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("orvanta-process-" + std::to_string(getpid()));
    ProcessFixture() { fs::create_directories(dir); }
    ~ProcessFixture() override { fs::remove_all(dir); }

    fs::path script(const std::string& name, const std::string& body, fs::perms mode,
                    const std::string& interpreter = "/bin/sh") {
        fs::path p = dir / name;
        std::ofstream(p) << "#!" << interpreter << "\n" << body;
        fs::permissions(p, mode);
        return p;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The state letter of /proc/<pid>/stat; empty once the process is gone (reaped).
    static std::string state(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidField, name, st;
        stat >> pidField >> name >> st;
        return st;
    }
};

} // namespace

TEST_F(ProcessFixture, AStartedScriptGetsOnlyTheStandardFilesAndNoBlockedSignalAndIsReaped) {
    // Files of ours that a library might open without O_CLOEXEC, as fopen and open do.
    FILE* font = std::fopen("/proc/self/exe", "r");
    int sound = ::open("/proc/self/exe", O_RDONLY);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Blocked here, as the guide blocks its quit signals in every thread.
    sigset_t term, before;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, &before);

    // An awk script, as a shell would clear the signal mask it was given.
    fs::path out = dir / "child.txt";
    fs::path fds = dir / "fds.txt";
    script("setup.exe",
           "BEGIN {\n"
           "    getline stat < \"/proc/self/stat\"; split(stat, f, \" \")\n"
           "    while ((getline l < \"/proc/self/status\") > 0) if (l ~ /^SigBlk/) print l > \"" +
               fds.string() +
               "\"\n"
               "    cmd = \"ls -l /proc/\" f[1] \"/fd\"\n"
               "    while ((cmd | getline l) > 0) print l > \"" +
               fds.string() +
               "\"\n"
               "    close(cmd); close(\"" +
               fds.string() +
               "\")\n"
               "    print f[1] > \"" +
               out.string() + "\"\n}\n",
           fs::perms::owner_all, "/usr/bin/awk -f");
    platform::RealProcess process(dir.string());
    std::string error;
    ASSERT_TRUE(process.start((dir / "setup.exe").string(), &error)) << error;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);

    pid_t pid = 0;
    for (int i = 0; i < 400 && !pid; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::istringstream(read(out)) >> pid;
    }
    ASSERT_GT(pid, 0) << "the script did not run";
    std::string st = state(pid);
    for (int i = 0; i < 400 && !st.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        st = state(pid);
    }
    EXPECT_EQ(st, "") << "the finished child is left as " << st;

    // What this process has open beyond its standard files; none of it may reach the child.
    std::set<std::string> standard, ours;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        std::string target = fs::read_symlink(e.path(), ec).string();
        (std::stoi(e.path().filename().string()) <= 2 ? standard : ours).insert(target);
    }
    std::istringstream listing(read(fds));
    std::string line;
    int listed = 0;
    while (std::getline(listing, line)) {
        if (line.rfind("SigBlk:", 0) == 0) {
            EXPECT_EQ(line.find_first_not_of("0", line.find_first_not_of(" \t", 7)), std::string::npos)
                << "the child starts with blocked signals: " << line;
            continue;
        }
        auto arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        std::string target = line.substr(arrow + 4);
        ++listed;
        EXPECT_TRUE(standard.count(target) || !ours.count(target)) << "inherited: " << line;
    }
    EXPECT_GE(listed, 3);
    EXPECT_TRUE(ours.count(fs::read_symlink("/proc/self/exe").string())) << "the check sees our files";

    std::fclose(font);
    ::close(sound);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

TEST_F(ProcessFixture, AFileThatIsNotExecutableIsOneFailureWithItsReasonAndLeavesNoChild) {
    script("setup.exe", "exit 0\n", fs::perms::owner_read | fs::perms::owner_write);
    platform::RealProcess process(dir.string());
    std::string error;
    EXPECT_FALSE(process.start((dir / "setup.exe").string(), &error));
    EXPECT_EQ(error, std::strerror(EACCES));
    error.clear();
    EXPECT_FALSE(process.start((dir / "nosuch.exe").string(), &error));
    EXPECT_NE(error.find("nosuch.exe"), std::string::npos) << error;
    // Every child of this process is accounted for: none is left to reap.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// In a child process of its own, so that no other thread of the test binary can take the signal.
TEST(QuitSignals, ASignalIsOneRequestAndThenTheEndAfterTheGraceTime) {
    EXPECT_EXIT(
        {
            int pipeEnds[2];
            if (::pipe(pipeEnds) != 0) _exit(10);
            auto start = std::chrono::steady_clock::now();
            platform::QuitSignals signals(
                [&] {
                    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
                    char requests = 0;
                    ssize_t n = ::read(pipeEnds[0], &requests, 1);
                    std::fprintf(stderr, "requests %zd after %lld ms\n", n, static_cast<long long>(ms));
                    _exit(3);
                },
                100);
            signals.setRequest([&] {
                char one = 1;
                if (::write(pipeEnds[1], &one, 1) != 1) _exit(11);
            });
            ::kill(getpid(), SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            _exit(12);
        },
        ::testing::ExitedWithCode(3), "requests 1 after 1[0-4][0-9] ms");
}

TEST(QuitSignals, WithoutARequestTheSignalEndsAtOnceAndAWatcherThatWasNeverUsedStopsCleanly) {
    {
        platform::QuitSignals unused([] { _exit(4); });
    }
    EXPECT_EXIT(
        {
            platform::QuitSignals signals([] {
                std::fprintf(stderr, "ended\n");
                _exit(3);
            });
            ::kill(getpid(), SIGINT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            _exit(12);
        },
        ::testing::ExitedWithCode(3), "ended");
}
