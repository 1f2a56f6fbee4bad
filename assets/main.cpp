// orvanta_mediagen: draws, synthesises and encodes the guide's pictures, sounds and video.
//   orvanta_mediagen --res <res folder> --builtin <generated folder> --assets <assets folder>
#include "gen/JobList.h"
#include "gen/Narration.h"
#include "gen/Output.h"
#include "screens/Jobs.h"
#include "screens/Studio.h"
#include "screens/TutorialJobs.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

// Exit status 2 means a folder was not given, 1 that a job failed or an exception got this far,
// and 0 that all went well.
int main(int argc, char** argv) {
    std::string res, builtin, assets;
    // Arguments are read in pairs. An unknown key is skipped together with its value, a last key
    // without a value is ignored, and a repeated key keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--res")
            res = argv[i + 1];
        else if (key == "--builtin")
            builtin = argv[i + 1];
        else if (key == "--assets")
            assets = argv[i + 1];
    }
    if (res.empty() || builtin.empty() || assets.empty()) {
        std::fprintf(stderr, "usage: orvanta_mediagen --res DIR --builtin DIR --assets DIR\n");
        return 2;
    }
    try {
        auto start = std::chrono::steady_clock::now();
        // The order of these locals matters: studio is built from out and narration, and the jobs
        // are added with studio. Locals are destroyed in reverse, so the job list goes first and
        // what it may refer to outlives it.
        gen::Output out(res, builtin, assets);
        auto narration = gen::Narration::load(out.assets() / "narration.txt");
        screens::Studio studio(out, narration);
        gen::JobList jobs;
        screens::addRolloverJobs(jobs, studio);
        screens::addPageJobs(jobs, studio);
        screens::addStartupJobs(jobs, studio);
        screens::addSoundJobs(jobs, studio);
        screens::addTutorialMenuJobs(jobs, studio);
        screens::addSetupLessonJobs(jobs, studio);
        screens::addWelcomeLessonJobs(jobs, studio);
        screens::addNewsPageJobs(jobs, studio);
        screens::addNoticeboardLessonJobs(jobs, studio);
        screens::addWhoAreLessonJobs(jobs, studio);
        screens::addYourDetLessonJobs(jobs, studio);
        screens::addOwnLockerLessonJobs(jobs, studio);
        screens::addChatLessonJobs(jobs, studio);
        screens::addChooseLessonJobs(jobs, studio);
        screens::addLockerLessonJobs(jobs, studio);
        screens::addProposalLessonJobs(jobs, studio);
        screens::addBoardLessonJobs(jobs, studio);
        // hardware_concurrency() may return 0 when the number is unknown, so at least 2 is passed.
        int failed = jobs.run(std::max(2u, std::thread::hardware_concurrency()));
        // This comes after the run and also happens when some jobs have failed; only an exception
        // skips it.
        out.writeBuiltinTable();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("orvanta_mediagen: %zu jobs in %.1f s, %d failed\n", jobs.size(), seconds, failed);
        // Any number of failures becomes 1, since a raw count could wrap to 0 in an exit status.
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanta_mediagen: %s\n", e.what());
        return 1;
    }
}
