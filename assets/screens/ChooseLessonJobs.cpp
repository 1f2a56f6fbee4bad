#include "gen/Quantiser.h"
#include "screens/ProposalsBoardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

namespace screens {

void addChooseLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The fast start's copy shows the same notice board.
    jobs.add("choose", [&studio] {
        gen::IndexedImage board = gen::quantise(renderProposalsBoard(), {232, 0.0f});
        studio.out.writeBuiltinPicture("choose", board);
        studio.out.writeBuiltinPicture("choose2", board);
    });
    jobs.add("choose.wav", [&studio] { sounds::writeSpeech(studio, "choose", "\\res\\speech\\choose.wav"); });
}

} // namespace screens
