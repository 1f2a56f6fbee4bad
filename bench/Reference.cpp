// The references: an SDL program with the guide's window (full display, borderless,
// drawn through its surface) that waits 10 ms at a time, with or without the audio
// device open as the mixer opens it; and the guide's decode path alone over the video.

#include "bench/Figures.h"
#include "platform/video/FfmpegVideo.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

namespace {

// Lateness of SDL_WaitEventTimeout(ms) over its timeout, for count waits.
std::vector<double> waits(int ms, int count) {
    std::vector<double> late;
    SDL_Event ev;
    for (int i = 0; i < count; ++i) {
        double t0 = steadySeconds();
        while (SDL_WaitEventTimeout(&ev, std::max(0, ms - static_cast<int>((steadySeconds() - t0) * 1000)))) {
        }
        late.push_back((steadySeconds() - t0) * 1000 - ms);
    }
    std::sort(late.begin(), late.end());
    return late;
}

} // namespace

int runReference(bool withAudio) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "reference: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    SDL_Window* window = SDL_CreateWindow("reference", 0, 0, mode.w, mode.h,
                                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_SKIP_TASKBAR);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "reference: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    print("first_frame_at", steadySeconds());
    if (withAudio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
            std::fprintf(stderr, "reference: no audio: %s\n", SDL_GetError());
    }
    waits(10, 50);
    double wall0 = steadySeconds(), cpu0 = cpuSeconds();
    auto late10 = waits(10, 300);
    print("cpu_wait10", (cpuSeconds() - cpu0) / (steadySeconds() - wall0));
    print("late_wait10_median", late10[late10.size() / 2]);
    print("late_wait10_worst", late10.back());
    auto late250 = waits(250, 8);
    print("late_wait250_median", late250[late250.size() / 2]);
    print("late_wait250_worst", late250.back());
    print("peak_rss_mb", static_cast<double>(peakResidentKb()) / 1024);
    if (withAudio) Mix_CloseAudio();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int runDecode() {
    platform::FfmpegVideo decoder;
    std::string error;
    double cpu0 = cpuSeconds();
    auto clip = decoder.open(programFolder() + "/res/video/finalw.avi", &error);
    if (!clip) {
        std::fprintf(stderr, "decode: %s\n", error.c_str());
        return 1;
    }
    clip->takeSoundTrack();
    int frames = 0;
    platform::Picture last;
    for (platform::Millis t = 0; t <= clip->duration(); ++t) {
        platform::Picture p = clip->frameAt(t);
        if (p != last) ++frames;
        last = p;
    }
    print("decode_cpu_s", cpuSeconds() - cpu0);
    print("decode_frames", frames);
    print("clip_s", static_cast<double>(clip->duration()) / 1000);
    return 0;
}

} // namespace bench
