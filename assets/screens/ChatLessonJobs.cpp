#include "gen/Lazy.h"
#include "gen/Quantiser.h"
#include "screens/ChatAreaArt.h"
#include "screens/LessonTarget.h"
#include "screens/NoticeboardArt.h"
#include "screens/TutorialJobs.h"
#include "sounds/Voice.h"

#include <memory>

namespace screens {

namespace {
namespace ca = chatarea;

std::shared_ptr<gen::Lazy<BasePicture>> lazyPicture(gen::RgbImage (*render)(), int colours) {
    return std::make_shared<gen::Lazy<BasePicture>>([render, colours] {
        BasePicture p;
        p.rgb = render();
        p.indexed = gen::quantise(p.rgb, {colours, 0.0f});
        return p;
    });
}

gen::Rect inPanel(gen::Rect r) {
    return {r.x - ca::kPanel.x, r.y - ca::kPanel.y, r.w, r.h};
}
} // namespace

void addChatLessonJobs(gen::JobList& jobs, Studio& studio) {
    // The notice board's picture, quantised as the other lessons on the board quantise it. The
    // chat rooms take its colours, and its very pixels round the page, so that only the page
    // changes when they replace it; they leave room for their target marks' colours.
    auto board = lazyPicture(renderNoticeboard, 232), create = lazyPicture(ca::renderCreateRoomPanel, 240);
    auto rooms = std::make_shared<gen::Lazy<BasePicture>>([board] {
        BasePicture p;
        p.rgb = ca::renderChatRooms();
        p.indexed = gen::quantiseOver(p.rgb, board->get().rgb, board->get().indexed, 244);
        return p;
    });
    jobs.add("ChatArea",
             [&studio, board] { studio.out.writeBuiltinPicture("ChatArea", board->get().indexed); });
    jobs.add("chatare1", [&studio, rooms] {
        studio.out.writeResPicture("\\res\\menu\\chatare1.bmp", rooms->get().indexed);
    });
    jobs.add("chatare2", [&studio, create] {
        studio.out.writeResPicture("\\res\\menu\\chatare2.bmp", create->get().indexed);
    });
    jobs.add("chatare3", [&studio] {
        studio.out.writeResPicture("\\res\\menu\\chatare3.bmp", gen::quantise(ca::renderSearchPanel()));
    });
    jobs.add("tchata1", [&studio, board] {
        studio.out.writeResPicture("\\res\\target\\tchata1.bmp",
                                   targetPicture(board->get().rgb, board->get().indexed, ca::kChatTarget));
    });
    jobs.add("tcreate1", [&studio, rooms] {
        studio.out.writeResPicture("\\res\\target\\tcreate1.bmp",
                                   targetPicture(rooms->get().rgb, rooms->get().indexed, ca::kCreateTarget));
    });
    jobs.add("tsearch1", [&studio, rooms] {
        studio.out.writeResPicture("\\res\\target\\tsearch1.bmp",
                                   targetPicture(rooms->get().rgb, rooms->get().indexed, ca::kSearchTarget));
    });
    jobs.add("tok4", [&studio, create] {
        studio.out.writeResPicture(
            "\\res\\target\\tok4.bmp",
            targetPicture(create->get().rgb, create->get().indexed, inPanel(ca::kOkTarget)));
    });
    // The help lesson opens another file under the alias "help"; this file is the help desk's.
    for (const char* id : {"chatp", "chatn", "rooms", "helpdesk", "rooms2", "search"})
        jobs.add(id, [&studio, id] {
            sounds::writeSpeech(studio, id, std::string("\\res\\speech\\") + id + ".wav");
        });
}

} // namespace screens
