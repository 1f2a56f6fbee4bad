#pragma once
// The chat lesson, ChatArea: on the notice board the member presses the chat-area button,
// is shown the chat rooms with a player's room and the help desk, presses Create and is
// shown the create-room panel with its OK target, then presses Search, which brings up the
// search panel. One screen, no successor: it closes itself at tick 180. The four room
// labels keep their captions; only their visibility and background change.

#include "tutorial/Lesson.h"

namespace tutorial {

struct ChatAreaControls : LessonControls {
    static constexpr const char* kPicture = "ChatArea"; // the notice board
    static constexpr platform::OleColour kWhite = platform::colours::White;
    static constexpr platform::OleColour kWindow = platform::colours::WindowBackground;
    ChatAreaControls(platform::Platform& sys, std::string name);

    // Front to back; the OK target lies in front of the panel it belongs to.
    platform::Label Label4{Picture1, 2475, 2025, 945, 180, "VEK", kWindow}; // room 1, left
    platform::Label label1{Picture1, 3915, 2025, 2820, 180, "(EF2000 ELITE BRIEFING ROOM)",
                           kWhite};                          // room 1, right
    platform::Image Image5{Picture1, 630, 3498, 930, 885};   // over Search
    platform::Image Image4{Picture1, 3097, 3645, 825, 540};  // over the create-room panel's OK
    platform::Image Image3{Picture1, 2445, 960, 3645, 3420}; // the create-room panel, then the search panel
    platform::Image Image2{Picture1, 3790, 3670, 1005, 990}; // over Create
    platform::Image Image1{Picture1, 2855, 4130, 975, 975};  // over the chat-area button
    platform::Label Label3{Picture1, 3915, 2220, 2820, 240, "(Any Problems?)", kWindow}; // room 2, right
    platform::Label Label2{Picture1, 2430, 2220, 1455, 210, "Helpdesk01", kWindow};      // room 2, left
};

class ChatArea final : public LessonScreen<ChatAreaControls> {
public:
    ChatArea(app::Screens& screens, platform::Platform& sys, std::string name);

    platform::Picture PicTargetChat, PicTargetCreate, PicCreate, PicTargetOk, PicTargetSearch, PicBlank,
        PicRooms, PicSearch;

private:
    void Form_Load() override;
    void Form_Unload() override;
    Timeline Steps(ChatAreaControls& c) override;
};

} // namespace tutorial
