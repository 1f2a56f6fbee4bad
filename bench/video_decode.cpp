// Prints the cost of the intro clip's decode path beside ffmpeg's own decode of the same file:
// open the clip through the media interface, attach it to a window and play it with wait on
// the virtual clock, so every frame is decoded, converted, composed into the display's frame
// and presented (headless: nothing leaves the process). The reference is
// `ffmpeg -stream_loop N -i clip -f null -`, run as a child in the same rounds; both decode the
// clip the same number of times a round; ffmpeg's cost is that of one more pass (a run of
// passes + 1 less a run of one), so its own start-up is not counted. A second reference has
// ffmpeg convert as the guide does (frames to 32-bit, the track to 44100 Hz stereo). Figures are CPU
// milliseconds per pass, median and worst over the rounds, and the median of the per-round ratios.
//
// usage: orvanta_video_bench [clip] [rounds] [passes per round] [play]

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

struct Pass {
    double open = 0; // CPU seconds of the open command
    double play = 0; // of the play that follows
};

// The guide's display, window and media interface, made once for a round of plays, as the
// guide has them before its intro.
struct Stage {
    VirtualClock clock;
    EventLoop loop{clock};
    testing::SilentAudio audio{clock};
    FfmpegVideo video;
    testing::HeadlessBackend backend{{800, 600}};
    NoText text;
    Display display{backend, text, loop};
    Window window{display, "bench"};
    MediaControl mci{MciServices{loop, audio, &video, &display}};
    char buf[128] = {};

    Stage() {
        window.setBackColour(0x000000);
        window.setBounds(80 * 15, 60 * 15, 640 * 15, 480 * 15);
        display.show(window);
    }
    std::uint32_t send(const std::string& command) { return mci.sendString(command, buf, 127); }

    // One play of the clip, as the intro plays it: 1:1 at the centre of the window.
    bool playOnce(const std::string& clip, Pass& pass) {
        const double t0 = selfCpu();
        if (send("open \"" + clip + "\" alias v")) return false;
        const double t1 = selfCpu();
        send("window v handle " + std::to_string(window.handle()));
        send("where v destination");
        int x = 0, y = 0, w = 0, h = 0;
        std::sscanf(buf, "%d %d %d %d", &x, &y, &w, &h);
        const Rect inner = window.clientRect();
        send("put v destination at " + std::to_string((inner.w - w) / 2) + " " +
             std::to_string((inner.h - h) / 2) + " " + std::to_string(w) + " " + std::to_string(h));
        const bool played = send("play v from 0 wait") == 0;
        send("close v");
        pass.open += t1 - t0;
        pass.play += selfCpu() - t1;
        return played;
    }
};

// CPU seconds of one ffmpeg run that decodes the clip `passes` times; converted, when asked, to
// what the guide makes of it (0xAARRGGBB frames, a 44100 Hz stereo track).
double ffmpegRun(const std::string& clip, int passes, bool convert) {
    const std::string loops = std::to_string(passes - 1);
    std::vector<std::string> args = {"ffmpeg",       "-nostdin", "-loglevel", "error",
                                     "-stream_loop", loops,      "-i",        clip};
    if (convert) args.insert(args.end(), {"-pix_fmt", "bgra", "-ar", "44100", "-ac", "2"});
    args.insert(args.end(), {"-f", "null", "-"});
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
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    const int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    // "play" as a fourth word: only the guide's plays, for timing the whole process from
    // outside (farm-bench ... --vs 'ffmpeg -stream_loop N-1 -i clip -f null -').
    if (argc > 4 && std::string(argv[4]) == "play") {
        Pass pass;
        Stage stage;
        for (int p = 0; p < passes; ++p)
            if (!stage.playOnce(clip, pass)) return 1;
        return 0;
    }

    // ffmpeg's cost of one more pass over the clip: a run of passes + 1 less a run of one, so
    // its own start-up (some 60 ms of loading libraries) is not counted.
    std::vector<double> whole, opens, plays, ffMarginal, ffConverted, ffOnce, ratios, playRatios, convRatios;
    for (int r = 0; r < rounds; ++r) {
        Pass pass;
        Stage stage;
        for (int p = 0; p < passes; ++p) {
            if (!stage.playOnce(clip, pass)) {
                std::fprintf(stderr, "cannot play %s\n", clip.c_str());
                return 1;
            }
        }
        const double once = ffmpegRun(clip, 1, false);
        const double many = ffmpegRun(clip, passes + 1, false);
        const double onceConv = ffmpegRun(clip, 1, true);
        const double manyConv = ffmpegRun(clip, passes + 1, true);
        if (once <= 0 || many <= 0 || onceConv <= 0 || manyConv <= 0) {
            std::fprintf(stderr, "ffmpeg cannot decode %s\n", clip.c_str());
            return 1;
        }
        const double ff = std::max(1e-6, (many - once) / passes);
        const double ffConv = std::max(1e-6, (manyConv - onceConv) / passes);
        opens.push_back(pass.open / passes * 1000);
        plays.push_back(pass.play / passes * 1000);
        whole.push_back((pass.open + pass.play) / passes * 1000);
        ffMarginal.push_back(ff * 1000);
        ffConverted.push_back(ffConv * 1000);
        ffOnce.push_back(once * 1000);
        convRatios.push_back((pass.open + pass.play) / passes / ffConv);
        ratios.push_back((pass.open + pass.play) / passes / ff);
        playRatios.push_back(pass.play / passes / ff);
    }
    auto row = [](const char* what, const std::vector<double>& v) {
        std::printf("  %-34s median %7.2f  worst %7.2f\n", what, median(v),
                    *std::max_element(v.begin(), v.end()));
    };
    std::printf("video decode path (%s, %d rounds of %d passes), CPU ms per pass\n", clip.c_str(), rounds,
                passes);
    row("guide: open + play", whole);
    row("guide: open", opens);
    row("guide: play (decode, convert, draw)", plays);
    row("ffmpeg -f null: one more pass", ffMarginal);
    row("ffmpeg -f null, converted: one more", ffConverted);
    row("ffmpeg -f null: whole process", ffOnce);
    std::printf("  ratio guide open+play / ffmpeg pass: median %.2fx\n", median(ratios));
    std::printf("  ratio guide play / ffmpeg pass:      median %.2fx\n", median(playRatios));
    std::printf("  ratio guide open+play / ffmpeg converted pass: median %.2fx\n", median(convRatios));
    return 0;
}
