#include "gen/Quantiser.h"
#include "screens/NoticeboardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

namespace screens {

void addChooseLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The notice-board lesson's picture; the fast start's copy shows it too.
    jobs.add("choose", [&studio] {
        gen::IndexedImage board = gen::quantise(renderNoticeboard(), {232, 0.0f});
        studio.out.writeBuiltinPicture("choose", board);
        studio.out.writeBuiltinPicture("choose2", board);
    });
    jobs.add("choose.wav", [&studio] { sounds::writeSpeech(studio, "choose", "\\res\\speech\\choose.wav"); });
}

} // namespace screens
