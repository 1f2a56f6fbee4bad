/*
 * Plays the chat lesson as a timeline of numbered ticks. The load opens the sounds and pictures
 * and shows the screen; the steps then play those aliases and swap those pictures through a few
 * images and four labels over the board. The last step unloads the screen, and the unload stops
 * the timer and closes the sounds.
 */
#include "tutorial/ChatArea.h"

namespace tutorial {

ChatAreaControls::ChatAreaControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::None) {
    // The room labels stay hidden until the room list comes up at tick 44.
    for (platform::Label* l : {&Label4, &label1, &Label3, &Label2})
        l->setVisible(false);
}

// The two numbers are the top offset, then the left offset.
ChatArea::ChatArea(app::Screens& screens, platform::Platform& sys, std::string name)
    : LessonScreen(screens, sys, std::move(name), 675, 1860) {}

void ChatArea::Form_Load() {
    StepCount = 0;
    OpenMedia("\\res\\wav\\slicclik.wav", "click");
    OpenMedia("\\res\\speech\\chatp.wav", "chatp");
    OpenMedia("\\res\\speech\\chatn.wav", "chatn");
    OpenMedia("\\res\\speech\\rooms.wav", "rooms");
    OpenMedia("\\res\\speech\\helpdesk.wav", "help");
    OpenMedia("\\res\\speech\\rooms2.wav", "rooms2");
    OpenMedia("\\res\\speech\\search.wav", "search");
    // Pictures are loaded before the screen is shown, so the steps only have to swap them.
    PicTargetChat = LoadPicture(ResPath("\\res\\target\\tchata1.bmp"));
    PicTargetCreate = LoadPicture(ResPath("\\res\\target\\tcreate1.bmp"));
    PicCreate = LoadPicture(ResPath("\\res\\menu\\chatare2.bmp"));
    PicTargetOk = LoadPicture(ResPath("\\res\\target\\tok4.bmp"));
    PicTargetSearch = LoadPicture(ResPath("\\res\\target\\tsearch1.bmp"));
    PicBlank = LoadPicture("");
    PicRooms = LoadPicture(ResPath("\\res\\menu\\chatare1.bmp"));
    PicSearch = LoadPicture(ResPath("\\res\\menu\\chatare3.bmp"));
    PlaceLesson();
    Show();
    Refresh();
}

// The steps keep references to c and this, so both must outlive the timeline.
Timeline ChatArea::Steps(ChatAreaControls& c) {
    using platform::colours::White;
    return {
        {1, [this] { SendMci("play chatp from 0"); }},
        {12, [this] { SendMci("play chatn from 0"); }},
        BlinkTarget(34, c.Image1, PicTargetChat, PicBlank),
        {42, [this] { SendMci("play click from 0 wait"); }},
        {44,
         [this, &c] {
             // The click of tick 42 has played out by now; the target is emptied as the board
             // gives way to the room list with its labels.
             c.Image1.setPicture(PicBlank);
             SendMci("play rooms from 0");
             c.Picture1.setPicture(PicRooms);
             for (platform::Label* l : {&c.label1, &c.Label2, &c.Label3, &c.Label4})
                 l->setVisible(true);
         }},
        {60, [&c] { HighlightLabel(c.label1); }},
        {66, [&c] { HighlightLabel(c.label1, White); }},
        {68, [this] { SendMci("play help from 0"); }},
        {72,
         [&c] {
             // Both halves of the help desk's row light up together.
             HighlightLabel(c.Label2);
             HighlightLabel(c.Label3);
         }},
        {95,
         [&c] {
             HighlightLabel(c.Label2, White);
             HighlightLabel(c.Label3, White);
         }},
        {108, [this] { SendMci("play rooms2 from 0"); }},
        BlinkTarget(124, c.Image2, PicTargetCreate, PicBlank),
        {132,
         [this, &c] {
             // "wait" holds the step until the click has sounded, so the create panel appears only
             // afterwards.
             SendMci("play click from 0 wait");
             // Label4 and label1 lie in front of Image3 and inside its area, so they would show on
             // top of the panel if left visible.
             for (platform::Label* l : {&c.label1, &c.Label2, &c.Label3, &c.Label4})
                 l->setVisible(false);
             c.Image2.setPicture(PicBlank);
             c.Image3.setPicture(PicCreate);
         }},
        // The OK target ends empty four ticks after its third step, not two.
        BlinkTarget(140, c.Image4, PicTargetOk, PicBlank),
        {148, [this, &c] { c.Image4.setPicture(PicBlank); }},
        {150,
         [this, &c] {
             SendMci("play search from 0");
             // Takes the create panel away before the Search target blinks; the same image
             // receives the search panel at tick 161.
             c.Image3.setPicture(PicBlank);
         }},
        BlinkTarget(156, c.Image5, PicTargetSearch, PicBlank),
        {160, [this] { SendMci("play click from 0 wait"); }},
        {161,
         [this, &c] {
             c.Image5.setPicture(PicBlank);
             c.Image3.setPicture(PicSearch);
         }},
        {180, [this] { Unload(); }},
    };
}

void ChatArea::Form_Unload() {
    // The timer goes first, so that no step can play an alias that is being closed. Each alias
    // opened in Form_Load needs its close here.
    ui().Timer1.setEnabled(false);
    SendMci("close click");
    SendMci("close chatp");
    SendMci("close chatn");
    SendMci("close rooms");
    SendMci("close help");
    SendMci("close rooms2");
    SendMci("close search");
}

} // namespace tutorial
