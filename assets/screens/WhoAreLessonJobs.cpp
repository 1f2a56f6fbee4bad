#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/TutorialJobs.h"
#include "screens/WhoAreArt.h"
#include "sounds/TutorialSounds.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

namespace {
// Captures page by value, as the drawing happens long after this call has returned. Each call
// makes a separate lazy picture, so jobs share a page only by sharing the returned pointer.
std::shared_ptr<gen::Lazy<BasePicture>> lazyPage(WhoArePage page) {
    return std::make_shared<gen::Lazy<BasePicture>>([page] {
        BasePicture p;
        p.rgb = renderWhoAre(page);
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
}
} // namespace

void addWhoAreLessonJobs(gen::JobList& jobs, Studio& studio) {
    auto start = lazyPage(WhoArePage::Start), dialIn = lazyPage(WhoArePage::DialIn);
    // The fast start's copies show the same pictures; the dial-in screens replace theirs with
    // connect1.bmp in their load, which shows the same window.
    jobs.add("whoare1", [&studio, start] {
        studio.out.writeBuiltinPicture("whoare1", start->get().indexed);
        studio.out.writeBuiltinPicture("whoare3", start->get().indexed);
    });
    jobs.add("whoare2", [&studio, dialIn] {
        studio.out.writeBuiltinPicture("whoare2", dialIn->get().indexed);
        studio.out.writeBuiltinPicture("whoare4", dialIn->get().indexed);
    });
    jobs.add("connect1", [&studio, dialIn] {
        studio.out.writeResPicture("\\res\\menu\\connect1.bmp", dialIn->get().indexed);
    });
    jobs.add("tnewu1", [&studio, start] {
        studio.out.writeResPicture("\\res\\target\\tnewu1.bmp",
                                   targetPicture(start->get().rgb, start->get().indexed, whoare::kNewUser));
    });
    jobs.add("whoare1.wav",
             [&studio] { sounds::writeSpeech(studio, "whoare1", "\\res\\speech\\whoare1.wav"); });
    jobs.add("dialin", [&studio] {
        studio.out.writeResSound("\\res\\speech\\dialin.wav",
                                 sounds::dialIn(sounds::robotVoice(studio, "dialin")));
    });
}

} // namespace screens
