/*
 * Turns text into a Sound by running a child process that writes a WAV file, waiting for it, then
 * reading and deleting that file. Each call blocks until the child has ended, and calls running at
 * the same time need different scratch paths. trimSilence is independent of this and works on any
 * Sound in memory.
 */
#include "gen/Speech.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program; it hands the child our own environment.
extern char** environ;

namespace gen {

Sound speak(const std::string& text, const Voice& voice, const std::filesystem::path& scratch) {
    std::filesystem::create_directories(scratch.parent_path());
    // The "--" ends the options, so a text that begins with a dash is still spoken.
    std::vector<std::string> args = {"espeak-ng",
                                     "-v",
                                     voice.name,
                                     "-s",
                                     std::to_string(voice.wordsPerMinute),
                                     "-p",
                                     std::to_string(voice.pitch),
                                     "-g",
                                     std::to_string(voice.gapTenMs),
                                     "-w",
                                     scratch.string(),
                                     "--",
                                     text};
    // The pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start espeak-ng");
    int status = 0;
    // A child ended by a signal counts as failed, just like a non-zero exit status.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed for: " + text);
    Sound s = readWav(scratch);
    std::filesystem::remove(scratch);
    return s;
}

void trimSilence(Sound& sound, double pad, float threshold) {
    const std::size_t n = sound.frames();
    std::size_t first = n, last = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < sound.channels; ++c)
            if (std::fabs(sound.samples[i * sound.channels + c]) > threshold) {
                first = std::min(first, i);
                last = std::max(last, i);
            }
    // first still holds n when no sample passed the threshold; a silent or empty sound is left as
    // it is.
    if (first >= n) return;
    const std::size_t p = std::size_t(pad * sound.rate);
    // The test avoids wrapping below zero. At 22050 Hz a pad of 0.05 is 1102 frames, so a first
    // loud frame of 5000 moves the cut to 3898.
    first = first > p ? first - p : 0;
    last = std::min(n - 1, last + p);
    std::vector<float> kept(sound.samples.begin() + std::ptrdiff_t(first * sound.channels),
                            sound.samples.begin() + std::ptrdiff_t((last + 1) * sound.channels));
    sound.samples = std::move(kept);
}

} // namespace gen
