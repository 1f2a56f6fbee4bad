/*
 * Queues the jobs that write the form pictures, the register target and four spoken lines; the
 * drawing and the speech wait until a job runs.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/TutorialJobs.h"
#include "screens/YourDetArt.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

void addYourDetLessonJobs(gen::JobList& jobs, Studio& studio) {
    // Both picture jobs capture this pointer by value, so the shared picture outlives this
    // function and lasts until the last job holding it is gone.
    auto form = std::make_shared<gen::Lazy<BasePicture>>([] {
        BasePicture p;
        p.rgb = renderYourDetails();
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
    // The fast start's copy shows the same picture.
    jobs.add("yourdet", [&studio, form] {
        studio.out.writeBuiltinPicture("yourdet", form->get().indexed);
        studio.out.writeBuiltinPicture("yourdet2", form->get().indexed);
    });
    jobs.add("treg1", [&studio, form] {
        studio.out.writeResPicture("\\res\\target\\treg1.bmp",
                                   targetPicture(form->get().rgb, form->get().indexed, yourdet::kRegister));
    });
    for (const char* id : {"details", "email", "cv", "register"})
        jobs.add(id, [&studio, id] {
            sounds::writeSpeech(studio, id, std::string("\\res\\speech\\") + id + ".wav");
        });
}

} // namespace screens
