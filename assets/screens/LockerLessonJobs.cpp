/*
 * Registers the jobs that write the locker-room lesson's pictures and speech. Two picture jobs
 * share one lazily held room, so the target mark is cut from the same pixels and colours that the
 * lesson shows.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/LockerLessonArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

void addLockerLessonJobs(gen::JobList& jobs, Studio& studio) {
    // Both lambdas copy this shared pointer, which keeps the picture alive after the function
    // returns. The studio is captured by reference, so it must outlive the jobs.
    auto room = std::make_shared<gen::Lazy<BasePicture>>([] {
        BasePicture p;
        p.rgb = renderLockerRoom(LockerRoom::Proposed);
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
    // The load replaces the built-in picture by the same room from the media folder.
    jobs.add("lockerRm3", [&studio, room] {
        studio.out.writeBuiltinPicture("lockerRm3", room->get().indexed);
        studio.out.writeResPicture("\\res\\menu\\locker21.bmp", room->get().indexed);
    });
    jobs.add("tchalle", [&studio, room] {
        studio.out.writeResPicture(
            "\\res\\target\\tchalle.bmp",
            targetPicture(room->get().rgb, room->get().indexed, locker::kChallengeTarget));
    });
    jobs.add("locker2", [&studio] { sounds::writeSpeech(studio, "locker2", "\\res\\speech\\locker2.wav"); });
    jobs.add("join", [&studio] { sounds::writeSpeech(studio, "join", "\\res\\speech\\join.wav"); });
    jobs.add("!challen",
             [&studio] { sounds::writeSpeech(studio, "challen", "\\res\\speech\\!challen.wav"); });
}

} // namespace screens
