// Prints the guide's performance figures, each as median and worst over several runs and
// each beside a reference measured in the same round (the machine is shared: read ratios).
//
// Every round runs, each in a fresh process on an Xvfb display of the bench's own
// (1024x768) with the sound on SDL's disk driver unless SDL_AUDIODRIVER says otherwise:
//  - the real guide (this binary with --guide): the event loop, the SDL display, the
//    mixer, the FFmpeg video and the screens, driven with xdotool through the start-up,
//    the main menu, a roll-over, the tutorial menu and the set-up lesson;
//  - the reference: an SDL program with the same window that waits 10 ms at a time,
//    once without and once with the audio device open (--reference);
//  - ffmpeg -f null on the intro video, against the guide's own decode path.
// Usage: orvanta_bench [rounds]   (default 3; the guide's media must be in build/res)

#include "bench/Figures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--guide") == 0) return bench::runGuide();
    if (argc > 1 && std::strcmp(argv[1], "--reference") == 0)
        return bench::runReference(argc > 2 && std::strcmp(argv[2], "audio") == 0);
    if (argc > 1 && std::strcmp(argv[1], "--decode") == 0) return bench::runDecode();
    int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
        return 2;
    }
    return bench::runRounds(rounds);
}
