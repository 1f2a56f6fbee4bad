/*
 * Adds the jobs for what the program shows and says at start-up: a black picture, the splash, the
 * main menu, the intro video and the greeting. The main menu comes from Studio, which the rollover
 * frames also use, while the splash is rendered separately.
 */
#include "gen/Canvas.h"
#include "gen/Quantiser.h"
#include "gen/Speech.h"
#include "screens/Jobs.h"
#include "screens/MenuArt.h"
#include "sounds/Voice.h"
#include "video/IntroVideo.h"

namespace screens {

void addStartupJobs(gen::JobList& jobs, Studio& studio) {
    jobs.add("Orvanta1", [&studio] {
        gen::IndexedImage black = gen::quantise(gen::RgbImage(640, 480, 0));
        studio.out.writeBuiltinPicture("Orvanta1", black);
    });
    jobs.add("splash", [&studio] {
        // Only the medallions and stars are switched off; the rest of the state keeps its
        // defaults. Quantising uses 256 here, where Studio gives the main menu 224 to leave
        // palette room for its frames.
        MenuState robotAlone;
        robotAlone.medallions = false;
        robotAlone.stars = false;
        studio.out.writeBuiltinPicture("splash", gen::quantise(renderMainMenu(robotAlone), {256, 0.0f}));
    });
    jobs.add("mainmenu",
             [&studio] { studio.out.writeBuiltinPicture("mainmenu", studio.mainMenu.get().indexed); });
    jobs.add("intro video", [&studio] { video::writeIntro(studio.out.resFile("\\res\\video\\finalw.AVI")); });
    jobs.add("greeting", [&studio] { sounds::writeSpeech(studio, "swg", "\\res\\speech\\swg.wav"); });
}

} // namespace screens
