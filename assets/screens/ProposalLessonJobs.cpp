/*
 * Adds the proposal lesson's jobs for its pictures, target images and speech. The notice board and
 * the proposal form are each shared by two jobs, one writing the picture and one making the target
 * image on it, so both use the same pixels and palette indices. The locker room serves a single
 * job and is rendered inside it.
 */
#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/LessonTarget.h"
#include "screens/LockerLessonArt.h"
#include "screens/NewProposalArt.h"
#include "screens/NoticeboardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

namespace {
// Centred on (281.5, 276.5), within half a pixel of the centre of the Create button that
// renderNoticeboard paints. If either moves, the other must follow.
constexpr gen::Rect kCreateTarget{249, 244, 65, 65}; // Image1 of noticeboard2, on the board's Create

// Keeps a picture's colours together with the indexed form made from them, as targetPicture takes
// both. The function pointer is captured by value, so rendering can happen after this call has
// returned.
std::shared_ptr<gen::Lazy<BasePicture>> lazyPicture(gen::RgbImage (*render)()) {
    return std::make_shared<gen::Lazy<BasePicture>>([render] {
        BasePicture p;
        p.rgb = render();
        p.indexed = gen::quantise(p.rgb, {232, 0.0f});
        return p;
    });
}
} // namespace

void addProposalLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The jobs below hold copies of these pointers, which keep both pictures alive once this
    // function has ended.
    auto board = lazyPicture(renderNoticeboard), form = lazyPicture(renderNewProposalForm);
    jobs.add("noticeboard2",
             [&studio, board] { studio.out.writeBuiltinPicture("noticeboard2", board->get().indexed); });
    jobs.add("tcreate2", [&studio, board] {
        studio.out.writeResPicture("\\res\\target\\tcreate2.bmp",
                                   targetPicture(board->get().rgb, board->get().indexed, kCreateTarget));
    });
    jobs.add("newprop1", [&studio, form] {
        studio.out.writeResPicture("\\res\\menu\\newprop1.bmp", form->get().indexed);
    });
    jobs.add("tok31", [&studio, form] {
        studio.out.writeResPicture("\\res\\target\\tok31.bmp",
                                   targetPicture(form->get().rgb, form->get().indexed, proposal::kOkTarget));
    });
    jobs.add("locker1", [&studio] {
        studio.out.writeResPicture("\\res\\menu\\locker1.bmp",
                                   gen::quantise(renderLockerRoom(LockerRoom::Own), {232, 0.0f}));
    });
    jobs.add("make", [&studio] { sounds::writeSpeech(studio, "make", "\\res\\speech\\make.wav"); });
    jobs.add("create2", [&studio] { sounds::writeSpeech(studio, "create2", "\\res\\speech\\create2.wav"); });
    jobs.add("create3", [&studio] { sounds::writeSpeech(studio, "create3", "\\res\\speech\\create3.wav"); });
}

} // namespace screens
