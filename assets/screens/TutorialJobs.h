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
// The welcome lesson, the news page and the notice-board lesson: pictures (also under the
// fast start's names), targets, speech.
void addWelcomeLessonJobs(gen::JobList& jobs, Studio& studio);
void addNewsPageJobs(gen::JobList& jobs, Studio& studio);
void addNoticeboardLessonJobs(gen::JobList& jobs, Studio& studio);
// The who-are-you lesson: its start and dial-in pictures, connect1.bmp, the NEW USER target, speech.
void addWhoAreLessonJobs(gen::JobList& jobs, Studio& studio);
// The your-details lesson: the registration form, the REGISTER target, the four speeches.
void addYourDetLessonJobs(gen::JobList& jobs, Studio& studio);
// The own-locker-room lesson: the room, the challenge panel, the lit start button, targets, speech.
void addOwnLockerLessonJobs(gen::JobList& jobs, Studio& studio);
// The chat lesson: the notice board, the chat rooms, the two panels, targets, speech.
void addChatLessonJobs(gen::JobList& jobs, Studio& studio);
// Choosing a proposal: the notice board under both screens' names, the speech.
void addChooseLessonJobs(gen::JobList& jobs, Studio& studio);
// The locker room: its picture (built in and in \res\menu), the challenge target, speech.
void addLockerLessonJobs(gen::JobList& jobs, Studio& studio);
// The proposal lesson: the notice board, the new-proposal form, the member's own locker
// room, the create and OK targets, speech.
void addProposalLessonJobs(gen::JobList& jobs, Studio& studio);
// The friends, news and help lessons: the notice board they start from (built in under the
// friends and help screens' names, and with the news page in the media folder), what they
// show over it or in its place, their targets and speech.
void addBoardLessonJobs(gen::JobList& jobs, Studio& studio);

} // namespace screens
