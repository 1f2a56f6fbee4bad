#pragma once
// The benchmark's pieces: each mode runs in a process of its own and prints "name value"
// lines on standard output, which the rounds collect.

#include <string>

namespace bench {

int runRounds(int rounds);
// The real guide, driven through its states with xdotool.
int runGuide();
// An SDL program with the guide's window that waits 10 ms at a time.
int runReference(bool withAudio);
// The guide's decode path alone over the intro video.
int runDecode();

// Shared helpers.
double steadySeconds();      // CLOCK_MONOTONIC: the same in every process
double cpuSeconds();         // this process, every thread
long peakResidentKb();       // VmHWM
std::string programFolder(); // where this binary (and res/) lies
void print(const char* name, double value);

} // namespace bench
