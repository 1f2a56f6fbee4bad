// Prints the cost of the intro clip's decode path beside ffmpeg's own decode of the same file:
// open the clip through the media interface, attach it to a window and play it with wait on
// the virtual clock, so every frame is decoded, converted, composed into the display's frame
// and presented (headless: nothing leaves the process). The reference is
// `ffmpeg -stream_loop N -i clip -f null -`, run as a child in the same rounds; both decode the
// clip the same number of times a round. Figures are CPU milliseconds per pass, median and worst
// over the rounds, and the median of the per-round ratios.
//
// usage: orvanta_video_bench [clip] [rounds] [passes per round]

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/TextRenderer.h"
#include "platform/Window.h"
#include "platform/mci/MediaControl.h"
#include "platform/testing/HeadlessBackend.h"
#include "platform/testing/SilentAudio.h"
#include "platform/video/FfmpegVideo.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace platform;

class NoText final : public TextRenderer {
public:
    int lineHeight() const override { return 13; }
    int measure(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }
    void drawLine(Bitmap&, int, int, std::string_view, std::uint32_t, const Rect&) const override {}
};

double seconds(const rusage& u) {
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double selfCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return seconds(u);
}

// One play of the clip, as the intro plays it: 1:1 at the centre of a 640 x 480 window.
bool playOnce(const std::string& clip) {
    VirtualClock clock;
    EventLoop loop{clock};
    testing::SilentAudio audio{clock};
    FfmpegVideo video;
    testing::HeadlessBackend backend{{800, 600}};
    NoText text;
    Display display{backend, text, loop};
    Window window{display, "bench"};
    window.setBackColour(0x000000);
    window.setBounds(80 * 15, 60 * 15, 640 * 15, 480 * 15);
    display.show(window);
    MediaControl mci{MciServices{loop, audio, &video, &display}};
    char buf[128] = {};
    auto send = [&](const std::string& command) { return mci.sendString(command, buf, 127); };
    if (send("open \"" + clip + "\" alias v")) return false;
    send("window v handle " + std::to_string(window.handle()));
    send("where v destination");
    int x = 0, y = 0, w = 0, h = 0;
    std::sscanf(buf, "%d %d %d %d", &x, &y, &w, &h);
    const Rect inner = window.clientRect();
    send("put v destination at " + std::to_string((inner.w - w) / 2) + " " +
         std::to_string((inner.h - h) / 2) + " " + std::to_string(w) + " " + std::to_string(h));
    return send("play v from 0 wait") == 0;
}

// CPU seconds of one ffmpeg run that decodes the clip `passes` times.
double ffmpegRun(const std::string& clip, int passes) {
    const std::string loops = std::to_string(passes - 1);
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-loglevel", "error", "-stream_loop", loops, "-i",
                                     clip,     "-f",       "null",      "-"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return seconds(u);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const std::string clip = argc > 1 ? argv[1] : (here / "res/video/finalw.avi").string();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

    std::vector<double> ours, theirs, ratios;
    for (int r = 0; r < rounds; ++r) {
        const double before = selfCpu();
        for (int p = 0; p < passes; ++p) {
            if (!playOnce(clip)) {
                std::fprintf(stderr, "cannot play %s\n", clip.c_str());
                return 1;
            }
        }
        const double a = (selfCpu() - before) / passes;
        const double b = ffmpegRun(clip, passes);
        if (b <= 0) {
            std::fprintf(stderr, "ffmpeg cannot decode %s\n", clip.c_str());
            return 1;
        }
        ours.push_back(a * 1000);
        theirs.push_back(b / passes * 1000);
        ratios.push_back(a / (b / passes));
    }
    std::printf("video decode path (%s, %d rounds of %d passes), CPU ms per pass\n", clip.c_str(), rounds,
                passes);
    std::printf("  guide:  median %7.2f  worst %7.2f\n", median(ours),
                *std::max_element(ours.begin(), ours.end()));
    std::printf("  ffmpeg: median %7.2f  worst %7.2f  (-f null, whole process)\n", median(theirs),
                *std::max_element(theirs.begin(), theirs.end()));
    std::printf("  ratio guide/ffmpeg: median %.2fx\n", median(ratios));
    return 0;
}
