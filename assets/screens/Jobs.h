#pragma once
// The groups of generation jobs, one function per group; main() adds them all.

#include "gen/JobList.h"
#include "screens/Studio.h"

namespace screens {

void addStartupJobs(gen::JobList& jobs, Studio& studio);  // black panel, splash, main menu, intro, greeting
void addRolloverJobs(gen::JobList& jobs, Studio& studio); // the seven series, highlight, lit quit button
void addPageJobs(gen::JobList& jobs, Studio& studio);     // information, games and jargon pages, credits
void addSoundJobs(gen::JobList& jobs, Studio& studio);    // music, drone, star, applause

} // namespace screens
