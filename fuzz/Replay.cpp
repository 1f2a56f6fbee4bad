// Runs a fuzz target on the files it is given (folders are read whole, in name order) without
// libFuzzer, so that the seed corpus and the reproducers run as ordinary tests with any
// compiler. Names each input before it runs, so a crash or a hang points at its file; an
// input that takes longer than ORVANTA_REPLAY_SECONDS (default 20) ends the run as failed.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

void onAlarm(int) {
    const char text[] = "replay: the input above took too long\n";
    (void)!::write(2, text, sizeof text - 1);
    std::_Exit(3);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            for (const auto& e : fs::recursive_directory_iterator(arg))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 2;
    }

    const char* limit = std::getenv("ORVANTA_REPLAY_SECONDS");
    const unsigned seconds = limit ? static_cast<unsigned>(std::atoi(limit)) : 20u;
    std::signal(SIGALRM, onAlarm);
    for (const auto& path : inputs) {
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        ::alarm(seconds);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ::alarm(0);
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
