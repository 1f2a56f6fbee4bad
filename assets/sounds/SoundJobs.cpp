#include "screens/Jobs.h"

namespace screens {

void addSoundJobs(gen::JobList&, Studio&) {}

} // namespace screens
