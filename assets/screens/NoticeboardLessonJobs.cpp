/*
 * Adds the notice board lesson's two jobs, one for the picture and one for the speech. The picture
 * is rendered and quantised once and written under both names, and no other job here needs it, so
 * it stays local to its job.
 */
#include "gen/Quantiser.h"
#include "screens/NoticeboardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

namespace screens {

void addNoticeboardLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The fast start's copy shows the same picture.
    jobs.add("noticeboard", [&studio] {
        gen::IndexedImage board = gen::quantise(renderNoticeboard(), {232, 0.0f});
        studio.out.writeBuiltinPicture("noticeboard", board);
        studio.out.writeBuiltinPicture("noticeboard2frm", board);
    });
    jobs.add("nboard", [&studio] { sounds::writeSpeech(studio, "nboard", "\\res\\speech\\nboard.wav"); });
}

} // namespace screens
