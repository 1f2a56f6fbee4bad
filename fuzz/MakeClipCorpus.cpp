// Writes the clip opener's seeds and reproducers into the folder given: a clip with sound, a
// silent one, and the clip lying in its header (30 minutes long, a frame every 10^6 s, its
// sound at 788551202 Hz or with 9 channels) or cut in half. Run by the build, since clips
// are made, not kept in the repository.

#include "support/TestClips.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

bool write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir);
    const fs::path clip = dir / "seed-clip.avi";
    if (!makeClip(clip) || !makeClip(dir / "seed-mute.avi", false)) {
        std::fprintf(stderr, "ffmpeg cannot make the seed clips\n");
        return 1;
    }
    std::ifstream in(clip, std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), {}};
    const bool ok = write(dir / "repro-header-30min.avi", withLyingLength(good)) &&
                    write(dir / "repro-slow-frame-rate.avi", withSlowFrames(good)) &&
                    write(dir / "repro-audio-rate-788551202.avi", withSoundRate(good, 788551202)) &&
                    write(dir / "repro-audio-9-channels.avi", withSoundChannels(good, 9)) &&
                    write(dir / "repro-cut-in-half.avi", good.substr(0, good.size() / 2));
    return ok ? 0 : 1;
}
