/*
 * Adds the set-up lesson's jobs: the two dialog pages, each written under two names, the three
 * target images and the speech. The modem page feeds setup, setup3 and tgame1, and the game page
 * feeds setup2, setup4, tadd1 and tok1. Sharing each page gives its targets the same pixels and
 * palette indices as the picture beneath them.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/SetupArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

namespace {
// The page value is copied into the lambda, so the dialog can be drawn after this call has
// returned.
std::shared_ptr<gen::Lazy<BasePicture>> lazyPage(SetupPage page) {
    return std::make_shared<gen::Lazy<BasePicture>>([page] {
        BasePicture p;
        p.rgb = renderSetupDialog(page);
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
}
} // namespace

void addSetupLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The jobs' copies of these pointers keep the pages alive after this function ends.
    auto modem = lazyPage(SetupPage::Modem), game = lazyPage(SetupPage::Game);
    // The fast start's copies show the same pictures.
    jobs.add("setup", [&studio, modem] {
        studio.out.writeBuiltinPicture("setup", modem->get().indexed);
        studio.out.writeBuiltinPicture("setup3", modem->get().indexed);
    });
    jobs.add("setup2", [&studio, game] {
        studio.out.writeBuiltinPicture("setup2", game->get().indexed);
        studio.out.writeBuiltinPicture("setup4", game->get().indexed);
    });
    // This target marks the game set-up icon but is made from the modem page, because that is the
    // picture it lies on.
    jobs.add("tgame1", [&studio, modem] {
        studio.out.writeResPicture("\\res\\target\\tgame1.bmp",
                                   targetPicture(modem->get().rgb, modem->get().indexed, setup::kGameTarget));
    });
    // The Add button exists on the game page alone, so kAddTarget fits no other picture.
    jobs.add("tadd1", [&studio, game] {
        studio.out.writeResPicture("\\res\\target\\tadd1.bmp",
                                   targetPicture(game->get().rgb, game->get().indexed, setup::kAddTarget));
    });
    jobs.add("tok1", [&studio, game] {
        studio.out.writeResPicture("\\res\\target\\tok1.bmp",
                                   targetPicture(game->get().rgb, game->get().indexed, setup::kOkTarget));
    });
    jobs.add("setupm", [&studio] { sounds::writeSpeech(studio, "setupm", "\\res\\speech\\setupm.wav"); });
    jobs.add("game1", [&studio] { sounds::writeSpeech(studio, "game1", "\\res\\speech\\game1.wav"); });
    jobs.add("okbutt", [&studio] { sounds::writeSpeech(studio, "okbutt", "\\res\\speech\\okbutt.wav"); });
}

} // namespace screens
