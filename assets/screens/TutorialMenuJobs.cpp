#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/TutorialJobs.h"
#include "screens/TutorialMenuArt.h"
#include "sounds/TutorialSounds.h"

#include <cstdio>
#include <memory>
#include <string>

namespace screens {

namespace {
std::string buttonFile(int n, const char* kind) {
    char name[40];
    std::snprintf(name, sizeof name, "\\res\\buts\\tb%02d%s1.bmp", tutor::buttonFileNumber(n), kind);
    return name;
}
} // namespace

// The lit quit button's file, "\res\buts\Quitact.bmp", is the main menu's "quitact.bmp" on a
// folder that ignores case; the main menu's jobs write it, and the panel's Q button is drawn
// to light up with it.
void addTutorialMenuJobs(gen::JobList& jobs, Studio& studio) {
    auto base = std::make_shared<gen::Lazy<BasePicture>>([] {
        BasePicture p;
        p.rgb = renderTutorialMenu({});
        // Room is left in the palette for the buttons' lit and pressed colours.
        p.indexed = gen::quantise(p.rgb, {216, 0.0f});
        return p;
    });
    jobs.add("TutorialMenu",
             [&studio, base] { studio.out.writeBuiltinPicture("TutorialMenu", base->get().indexed); });
    for (int n = 1; n <= tutor::kLessonButtons; ++n)
        for (LessonButtonLook look : {LessonButtonLook::Lit, LessonButtonLook::Pressed}) {
            const std::string file = buttonFile(n, look == LessonButtonLook::Lit ? "rl" : "dn");
            jobs.add(file, [&studio, base, n, look, file] {
                const gen::Rect spot = tutor::buttonRect(n);
                const BasePicture& b = base->get();
                gen::RgbImage frame = renderTutorialMenu({n, look}).crop(spot);
                studio.out.writeResPicture(file,
                                           gen::quantiseOver(frame, b.rgb.crop(spot), b.indexed.crop(spot)));
            });
        }
    jobs.add("doorsht",
             [&studio] { studio.out.writeResSound("\\res\\wav\\doorsht.wav", sounds::doorSwish()); });
    jobs.add("slicclik",
             [&studio] { studio.out.writeResSound("\\res\\wav\\slicclik.wav", sounds::buttonClick()); });
}

} // namespace screens
