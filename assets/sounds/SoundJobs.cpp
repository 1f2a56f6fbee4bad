/*
 * Queues four jobs that each synthesise one sound and write it as a WAV; the synthesis sits inside
 * the lambda, so it happens when the job runs.
 */
#include "screens/Jobs.h"
#include "sounds/Effects.h"
#include "sounds/Music.h"

namespace screens {

// The jobs keep a reference to studio, so it must outlive them.
void addSoundJobs(gen::JobList& jobs, Studio& studio) {
    jobs.add("start.wav",
             [&studio] { studio.out.writeResSound("\\res\\wav\\start.wav", sounds::backgroundMusic()); });
    jobs.add("drone.wav", [&studio] { studio.out.writeResSound("\\res\\wav\\drone.wav", sounds::drone()); });
    jobs.add("star.wav", [&studio] { studio.out.writeResSound("\\res\\wav\\star.wav", sounds::star()); });
    jobs.add("credwav.wav",
             [&studio] { studio.out.writeResSound("\\res\\wav\\credwav.wav", sounds::applause()); });
}

} // namespace screens
