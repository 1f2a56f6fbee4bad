#pragma once
// The generation jobs of the guided tutorial, one function per group; main() adds them.

#include "gen/JobList.h"
#include "screens/Studio.h"

namespace screens {

// The tutorial menu's picture, its lesson buttons' roll-over and pressed pictures, the
// door and click sounds.
void addTutorialMenuJobs(gen::JobList& jobs, Studio& studio);
// The set-up lesson: its two pictures (also under the fast start's names), targets, speech.
void addSetupLessonJobs(gen::JobList& jobs, Studio& studio);
// The own-locker-room lesson: the room, the challenge panel, the lit start button, targets, speech.
void addOwnLockerLessonJobs(gen::JobList& jobs, Studio& studio);
// The chat lesson: the notice board, the chat rooms, the two panels, targets, speech.
void addChatLessonJobs(gen::JobList& jobs, Studio& studio);

} // namespace screens
