/*
 * Registers the jobs that write the pictures, target marks and speech of the lessons on the notice
 * board, news and help pages. Each page sits in a shared gen::Lazy, and the jobs hold copies of
 * its pointer, so the pages outlive the call that registers them and jobs on one page all start
 * from the same picture. The pop-up and the overlays are built from the board's or help page's
 * picture, which ties their colours to it. `studio` is held by reference and must live until the
 * jobs have run.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/BoardLessonsArt.h"
#include "screens/LessonTarget.h"
#include "screens/NewsArt.h"
#include "screens/NoticeboardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <functional>
#include <memory>
#include <string>

namespace screens {

namespace {
using LazyPicture = std::shared_ptr<gen::Lazy<BasePicture>>;

// Quantised as the notice-board and news-page jobs quantise them, so that each is the very
// picture of those screens.
LazyPicture lazyPage(std::function<gen::RgbImage()> render) {
    return std::make_shared<gen::Lazy<BasePicture>>([render = std::move(render)] {
        BasePicture p;
        p.rgb = render();
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
}

// An overlay drawn over the piece of `under` at `at`, keeping its pixels where it left them.
BasePicture overlay(const BasePicture& under, gen::Rect at, const gen::RgbImage& drawn) {
    // Both crops take the same rectangle, so the page's true colours and its palette indexes stay
    // matched pixel for pixel under the drawing.
    return {drawn, gen::quantiseOver(drawn, under.rgb.crop(at), under.indexed.crop(at))};
}

// `file` is both the job's name and the bitmap's name. `at` is measured from the corner of
// `under`, not always from the board's.
void addTarget(gen::JobList& jobs, Studio& studio, const std::string& file, LazyPicture under, gen::Rect at) {
    jobs.add(file, [&studio, file, under, at] {
        const BasePicture& p = under->get();
        studio.out.writeResPicture("\\res\\target\\" + file + ".bmp", targetPicture(p.rgb, p.indexed, at));
    });
}

// The one id names the job, picks the speech and names the wave file, so renaming it changes all
// three.
void addSpeech(gen::JobList& jobs, Studio& studio, const std::string& id) {
    jobs.add(id, [&studio, id] { sounds::writeSpeech(studio, id, "\\res\\speech\\" + id + ".wav"); });
}
} // namespace

void addBoardLessonJobs(gen::JobList& jobs, Studio& studio) {
    LazyPicture board = lazyPage(renderNoticeboard), news = lazyPage(renderNewsPage),
                help = lazyPage(renderHelpPage);
    // The pop-up menu's friends target is drawn on the menu, which covers the board there; the
    // menu keeps room in its palette for the mark's colours.
    auto popup = std::make_shared<gen::Lazy<BasePicture>>([board] {
        BasePicture p;
        // Asking for the pop-up asks for the board first, because the menu is drawn from the
        // board's pixels.
        p.rgb = renderLogoPopup(board->get().rgb);
        p.indexed = gen::quantise(p.rgb, {224, 0.0f});
        return p;
    });

    jobs.add("noticeboard", [&studio, board] {
        for (const char* screen : {"scumbags", "Help1"})
            studio.out.writeBuiltinPicture(screen, board->get().indexed);
        studio.out.writeResPicture("\\res\\menu\\notice11.bmp", board->get().indexed);
    });
    jobs.add("notice21", [&studio, popup] {
        studio.out.writeResPicture("\\res\\menu\\notice21.bmp", popup->get().indexed);
    });
    jobs.add("notice31", [&studio, board] {
        const BasePicture& b = board->get();
        // Only the friends window's piece is written, not the whole board.
        studio.out.writeResPicture("\\res\\menu\\notice31.bmp",
                                   overlay(b, board::kFriendsWindow, renderFriendsWindow(b.rgb)).indexed);
    });
    jobs.add("news1",
             [&studio, news] { studio.out.writeResPicture("\\res\\menu\\news1.bmp", news->get().indexed); });
    jobs.add("help1",
             [&studio, help] { studio.out.writeResPicture("\\res\\menu\\help1.bmp", help->get().indexed); });
    jobs.add("help11", [&studio, help] {
        const BasePicture& h = help->get();
        studio.out.writeResPicture("\\res\\menu\\help11.bmp",
                                   overlay(h, board::kHelpDetail, renderHelpDetail(h.rgb)).indexed);
    });

    addTarget(jobs, studio, "tovlogo1", board, board::kLogoTarget);
    // The target is given in board pixels but is cut from the menu's own picture, so the menu's
    // corner is taken off. With the menu at (100, 50), a target at (130, 90) would become (30,
    // 40); its size stays the same.
    const gen::Rect onMenu{board::kFriendsTarget.x - board::kPopup.x,
                           board::kFriendsTarget.y - board::kPopup.y, board::kFriendsTarget.w,
                           board::kFriendsTarget.h};
    addTarget(jobs, studio, "tfriend2", popup, onMenu);
    addTarget(jobs, studio, "tnews1", board, board::kNewsTarget);
    addTarget(jobs, studio, "tcomps1", board, board::kCompsTarget);
    addTarget(jobs, studio, "thelp1", board, board::kHelpTarget);

    // Each id becomes a std::string on the way into addSpeech, so every job keeps its own copy.
    for (const char* id : {"friends", "logged", "friendso", "regular", "news", "service", "info", "comps",
                           "butt2", "help", "web"})
        addSpeech(jobs, studio, id);
}

} // namespace screens
