// The rounds: an Xvfb display of our own, then in every round the references and the
// guide, each a fresh process; the figures as median and worst with their references.

#include "bench/Figures.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

namespace {

using Figures = std::map<std::string, double>;

struct Child {
    Figures figures;
    double startedAt = 0;
    double cpuSeconds = 0; // from wait4
    int status = -1;
};

// Runs argv with standard output (and standard error, for ffmpeg's -benchmark line) read
// into "name value" figures.
Child run(std::vector<std::string> args, bool withErrors = false) {
    Child c;
    int out[2];
    if (pipe(out) != 0) return c;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    if (withErrors) posix_spawn_file_actions_adddup2(&fa, out[1], 2);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    c.startedAt = steadySeconds();
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        std::fprintf(stderr, "bench: cannot start %s\n", args[0].c_str());
        return c;
    }
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    rusage u{};
    wait4(pid, &c.status, 0, &u);
    c.cpuSeconds = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                   static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    std::istringstream lines(text);
    std::string name;
    double value;
    while (lines >> name >> value)
        c.figures[name] = value;
    // ffmpeg -benchmark: "bench: utime=0.031s stime=0.004s rtime=0.040s".
    for (const char* key : {"utime=", "stime="})
        if (auto at = text.find(key); at != std::string::npos)
            c.figures["decode_cpu_s"] += std::atof(text.c_str() + at + 6);
    return c;
}

struct Xvfb {
    pid_t pid = 0;
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        std::string a[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
        char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                        a[5].data(), a[6].data(), a[7].data(), nullptr};
        int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return false;
        }
        std::string number;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(fds[0]);
        if (number.empty()) return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~Xvfb() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct Series {
    std::vector<double> v;
    void add(const Figures& f, const std::string& name, double scale = 1) {
        if (auto it = f.find(name); it != f.end()) v.push_back(it->second * scale);
    }
    void push(double x) { v.push_back(x); }
    double median() const {
        if (v.empty()) return 0;
        auto s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
    double worst(bool lowIsWorse = false) const {
        if (v.empty()) return 0;
        return lowIsWorse ? *std::min_element(v.begin(), v.end()) : *std::max_element(v.begin(), v.end());
    }
};

void line(const char* what, const Series& s, const char* refName, const Series& ref, const char* unit) {
    double r = ref.median();
    std::printf("%-38s %9.3f %9.3f %s | %-28s %9.3f | %6.2fx\n", what, s.median(), s.worst(), unit, refName,
                r, r > 0 ? s.median() / r : 0.0);
}

} // namespace

int runRounds(int rounds) {
    Xvfb xvfb;
    if (!xvfb.start()) {
        std::fprintf(stderr, "bench: cannot start Xvfb\n");
        return 1;
    }
    if (!getenv("SDL_AUDIODRIVER")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
    const std::string self = programFolder() + "/orvanta_bench";
    const std::string clip = programFolder() + "/res/video/finalw.avi";
    std::map<std::string, Series> g, refA, refN, dec;
    Series ffmpegCpu, ffmpegDecode, ffmpegPerClipSecond, guideFirst, refFirst;
    for (int r = 0; r < rounds; ++r) {
        std::fprintf(stderr, "bench: round %d of %d\n", r + 1, rounds);
        Child n = run({self, "--reference"});
        Child a = run({self, "--reference", "audio"});
        Child d = run({self, "--decode"});
        Child f =
            run({"ffmpeg", "-hide_banner", "-benchmark", "-nostdin", "-i", clip, "-f", "null", "-"}, true);
        Child guide = run({self, "--guide"});
        for (auto& [k, v] : guide.figures)
            g[k].push(v);
        for (auto& [k, v] : a.figures)
            refA[k].push(v);
        for (auto& [k, v] : n.figures)
            refN[k].push(v);
        for (auto& [k, v] : d.figures)
            dec[k].push(v);
        ffmpegCpu.push(f.cpuSeconds);
        ffmpegDecode.add(f.figures, "decode_cpu_s");
        if (d.figures.count("clip_s")) ffmpegPerClipSecond.push(f.cpuSeconds / d.figures["clip_s"]);
        if (guide.figures.count("first_frame_at"))
            guideFirst.push((guide.figures["first_frame_at"] - guide.startedAt) * 1000);
        if (a.figures.count("first_frame_at"))
            refFirst.push((a.figures["first_frame_at"] - a.startedAt) * 1000);
        if (guide.status != 0)
            std::fprintf(stderr, "bench: the guide's run ended with status %d\n", guide.status);
    }
    auto pct = [](const Series& s) {
        Series p;
        for (double x : s.v)
            p.push(x * 100);
        return p;
    };
    std::printf("%d rounds; %s driver, display %s\n", rounds, getenv("SDL_AUDIODRIVER"), getenv("DISPLAY"));
    std::printf("%-38s %9s %9s %s | %-28s %9s | %7s\n", "figure", "median", "worst", "  ",
                "reference (same rounds)", "median", "ratio");
    line("tick lateness, 250 ms lesson ticks", g["late_lesson_median"], "SDL wait 250 ms, audio",
         refA["late_wait250_median"], "ms");
    line("  worst of a run", g["late_lesson_worst"], "SDL wait 250 ms, audio", refA["late_wait250_worst"],
         "ms");
    line("tick lateness, 10 ms menu ticks", g["late_menu_median"], "SDL wait 10 ms, audio",
         refA["late_wait10_median"], "ms");
    line("  worst of a run", g["late_menu_worst"], "SDL wait 10 ms, audio", refA["late_wait10_worst"], "ms");
    line("tick lateness, the zoom's ticks", g["late_zoom_median"], "SDL wait 10 ms, audio",
         refA["late_wait10_median"], "ms");
    line("  worst of a run", g["late_zoom_worst"], "SDL wait 10 ms, audio", refA["late_wait10_worst"], "ms");
    Series zoomDue;
    zoomDue.push(140);
    line("tutorial menu's opening, 15 ticks", g["zoom_ms"], "14 intervals of 10 ms", zoomDue, "ms");
    line("CPU, main menu idle", pct(g["cpu_main_menu"]), "SDL wait 10 ms, audio", pct(refA["cpu_wait10"]),
         "% ");
    line("CPU, main menu idle", pct(g["cpu_main_menu"]), "SDL wait 10 ms, no audio", pct(refN["cpu_wait10"]),
         "% ");
    line("CPU, roll-over", pct(g["cpu_rollover"]), "SDL wait 10 ms, audio", pct(refA["cpu_wait10"]), "% ");
    line("CPU, tutorial menu open", pct(g["cpu_tutorial"]), "SDL wait 10 ms, audio", pct(refA["cpu_wait10"]),
         "% ");
    line("CPU, tutorial menu open", pct(g["cpu_tutorial"]), "SDL wait 10 ms, no audio",
         pct(refN["cpu_wait10"]), "% ");
    line("CPU, set-up lesson", pct(g["cpu_lesson"]), "SDL wait 10 ms, audio", pct(refA["cpu_wait10"]), "% ");
    line("CPU, blocking play (greeting)", pct(g["cpu_blocking_play"]), "SDL wait 10 ms, audio",
         pct(refA["cpu_wait10"]), "% ");
    line("CPU, intro video (whole guide)", pct(g["cpu_video"]), "ffmpeg -f null per clip s",
         pct(ffmpegPerClipSecond), "% ");
    line("video decode path alone", dec["decode_cpu_s"], "ffmpeg -f null, decoding", ffmpegDecode, "s ");
    line("video decode path alone", dec["decode_cpu_s"], "ffmpeg -f null, whole", ffmpegCpu, "s ");
    line("sound file open, first", g["sound_open_first_ms"], "reading the file", g["sound_read_ms"], "ms");
    line("sound file open, again", g["sound_open_again_ms"], "reading the file", g["sound_read_ms"], "ms");
    line("set-up lesson, 90 ticks", g["lesson_ms"], "90 x 250 ms + its clicks", g["lesson_due_ms"], "ms");
    line("process start to first frame", guideFirst, "SDL window's first frame", refFirst, "ms");
    line("peak resident memory", g["peak_rss_mb"], "SDL window + audio", refA["peak_rss_mb"], "MB");
    return 0;
}

} // namespace bench
