/*
 * Adds the jobs for the locker lesson's room picture, menu images, target images and speech. All
 * the picture jobs but the challenge panel start from one room image shared through a shared_ptr.
 * The two targets are drawn over the room as it looks while accepting or starting, not over the
 * plain room.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/LockerRm2Art.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

namespace {
namespace lr = lockerrm2;

// A target over what is in view when it blinks, quantised on its own.
gen::IndexedImage targetOver(const gen::RgbImage& scene, gen::Rect image) {
    return gen::quantise(renderTargetOver(scene, image));
}
} // namespace

void addOwnLockerLessonJobs(gen::JobList& jobs, Studio& studio) {
    // Only the RGB room is shared, with no indexed copy beside it: LockerRm2 quantises it in its
    // own job, and the others need its full colours to draw from.
    auto room = std::make_shared<gen::Lazy<gen::RgbImage>>(lr::renderLockerRoom);
    jobs.add("LockerRm2", [&studio, room] {
        studio.out.writeBuiltinPicture("LockerRm2", gen::quantise(room->get(), {232, 0.0f}));
    });
    jobs.add("locker31", [&studio] {
        studio.out.writeResPicture("\\res\\menu\\locker31.bmp", gen::quantise(lr::renderChallengePanel()));
    });
    jobs.add("locker41", [&studio, room] {
        studio.out.writeResPicture("\\res\\menu\\locker41.bmp",
                                   gen::quantise(lr::renderStartButton(room->get())));
    });
    jobs.add("taccept", [&studio, room] {
        studio.out.writeResPicture("\\res\\target\\taccept.bmp",
                                   targetOver(lr::renderWhileAccepting(room->get()), lr::kAcceptTarget));
    });
    jobs.add("tstart1", [&studio, room] {
        studio.out.writeResPicture("\\res\\target\\tstart1.bmp",
                                   targetOver(lr::renderWhileStarting(room->get()), lr::kStartTarget));
    });
    // The ids are string literals, so the captured pointers stay valid after the loop ends. Each
    // id names both the job and its file: "click" gives \res\speech\click.wav.
    for (const char* id : {"yrgame", "reject", "click", "rematch"})
        jobs.add(id, [&studio, id] {
            sounds::writeSpeech(studio, id, std::string("\\res\\speech\\") + id + ".wav");
        });
}

} // namespace screens
