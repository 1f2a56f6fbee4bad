#include "gen/Quantiser.h"
#include "screens/Jobs.h"
#include "screens/PageLook.h"

namespace screens {

void addPageJobs(gen::JobList& jobs, Studio& studio) {
    jobs.add("gameslist",
             [&studio] { studio.out.writeBuiltinPicture("gameslist", studio.gamesPage.get().indexed); });
}

} // namespace screens
