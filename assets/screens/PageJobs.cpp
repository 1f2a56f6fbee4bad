/*
 * Adds the jobs that write the games page and its title frames, the information pages, the jargon
 * tabs and the credits. The information and jargon pages are drawn over the backdrop kept in
 * Studio, and the credits without it. Title frames are quantised over the finished games page,
 * while the information, jargon and credits pictures are each quantised on their own.
 */
#include "gen/Quantiser.h"
#include "screens/Jobs.h"
#include "screens/Pages.h"

#include <string>

namespace screens {

namespace {
constexpr gen::QuantiseOptions kPageColours{256, 0.5f};
}

void addPageJobs(gen::JobList& jobs, Studio& studio) {
    // Frames count from 1 and the last is included, giving gtits1 to gtits91.
    for (int n = 1; n <= kGameTitleFrames; ++n)
        jobs.add("gtits" + std::to_string(n), [&studio, n] {
            const BasePicture& page = studio.gamesPage.get();
            const gen::Rect f = kGamesStageFrame;
            // The frame is drawn on the whole page and then cut out. The page's colours and
            // indices are cut with the same rectangle below, so that the three crops line up pixel
            // for pixel.
            gen::RgbImage frame = renderGamesTitleFrame(page.rgb, n).crop(f);
            studio.out.writeResPicture("\\res\\gameani\\gtits" + std::to_string(n) + ".bmp",
                                       gen::quantiseOver(frame, page.rgb.crop(f), page.indexed.crop(f)));
        });
    jobs.add("gameslist",
             [&studio] { studio.out.writeBuiltinPicture("gameslist", studio.gamesPage.get().indexed); });
    struct Page {
        const char* name;
        gen::RgbImage (*render)(const gen::RgbImage&);
    };
    // The list is a temporary, so each job copies its Page; the literal and the function pointer
    // inside stay valid.
    for (Page p : {Page{"costs1", renderCostsPage}, Page{"whatsorvanta1", renderWhatPage},
                   Page{"wheregetorvanta", renderWherePage}, Page{"installscrnsaver", renderSaverPage}})
        jobs.add(p.name, [&studio, p] {
            studio.out.writeBuiltinPicture(p.name,
                                           gen::quantise(p.render(studio.pageBackdrop.get()), kPageColours));
        });
    jobs.add("jargon", [&studio] {
        // One quantised picture goes to both files, so they hold the same pixels and palette.
        auto terms =
            gen::quantise(renderJargonPage(studio.pageBackdrop.get(), JargonTab::Terms), kPageColours);
        studio.out.writeBuiltinPicture("jargon", terms);
        studio.out.writeResPicture("\\res\\menu\\jargn21.bmp", terms);
    });
    jobs.add("jargon icons", [&studio] {
        studio.out.writeResPicture(
            "\\res\\menu\\jargon.bmp",
            gen::quantise(renderJargonPage(studio.pageBackdrop.get(), JargonTab::Icons), kPageColours));
    });
    jobs.add("credits", [&studio] {
        studio.out.writeBuiltinPicture("credits", gen::quantise(renderCredits(), kPageColours));
    });
}

} // namespace screens
