/*
 * Queues the welcome lesson's two pictures, its accept target and its two speeches; the pictures
 * and the target come from one drawing.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/TutorialJobs.h"
#include "screens/WelcomeArt.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

void addWelcomeLessonJobs(gen::JobList& jobs, Studio& studio) {
    // Each job holds its own reference to the lazy picture, which so outlives this function and is
    // drawn and quantised once, by whichever job asks first. The studio is captured by reference
    // and must outlive the jobs.
    auto window = std::make_shared<gen::Lazy<BasePicture>>([] {
        BasePicture p;
        p.rgb = renderWelcomeWindow();
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
    // The fast start's copy shows the same picture.
    jobs.add("welcome", [&studio, window] {
        studio.out.writeBuiltinPicture("welcome", window->get().indexed);
        studio.out.writeBuiltinPicture("welcome2", window->get().indexed);
    });
    jobs.add("taccept1", [&studio, window] {
        studio.out.writeResPicture(
            "\\res\\target\\taccept1.bmp",
            targetPicture(window->get().rgb, window->get().indexed, welcome::kAcceptTarget));
    });
    jobs.add("welcome.wav",
             [&studio] { sounds::writeSpeech(studio, "welcome", "\\res\\speech\\welcome.wav"); });
    jobs.add("shows", [&studio] { sounds::writeSpeech(studio, "shows", "\\res\\speech\\shows.wav"); });
}

} // namespace screens
