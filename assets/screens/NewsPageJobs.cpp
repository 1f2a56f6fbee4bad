/*
 * Registers the jobs that write the news lesson's picture, target image and speech. The picture
 * job and the target job share one page through a shared_ptr, so the target is made from the same
 * pixels and palette indices as the picture it lies on.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/NewsArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

void addNewsPageJobs(gen::JobList& jobs, Studio& studio) {
    // Each job's lambda holds its own copy of this pointer, which keeps the page alive after this
    // function returns. The studio is captured by reference, so it must outlive the jobs.
    auto page = std::make_shared<gen::Lazy<BasePicture>>([] {
        BasePicture p;
        p.rgb = renderNewsPage();
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
    // The fast start's copy shows the same picture.
    jobs.add("News", [&studio, page] {
        studio.out.writeBuiltinPicture("News", page->get().indexed);
        studio.out.writeBuiltinPicture("News3frm", page->get().indexed);
    });
    jobs.add("tok21", [&studio, page] {
        studio.out.writeResPicture("\\res\\target\\tok21.bmp",
                                   targetPicture(page->get().rgb, page->get().indexed, news::kOkTarget));
    });
    jobs.add("headline",
             [&studio] { sounds::writeSpeech(studio, "headline", "\\res\\speech\\headline.wav"); });
}

} // namespace screens
