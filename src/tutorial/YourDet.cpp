#include "tutorial/YourDet.h"

namespace tutorial {

// With runs of 12, 14 and 16 the parts start at characters 0, 29, 51 and 73; with 11, 16 and 18
// they start at 0, 28, 52 and 76. The runs depend on the label's width and font, so a change to
// either needs new counts.
std::string PostalAddress(int firstRun, int secondRun, int thirdRun) {
    // The count must not be negative: the cast would turn it into a huge size and the string
    // constructor would throw.
    auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    return "4711 Linden Grove" + blanks(firstRun) + "Holmwood" + blanks(secondRun) + "Wexham" +
           blanks(thirdRun) + "Northland 5721";
}

YourDetControls::YourDetControls(platform::Platform& sys, std::string name)
    : LessonControls(sys, std::move(name), Border::Single) {}

YourDet::YourDet(app::Screens& screens, platform::Platform& sys, const YourDetVariant& v)
    : LessonScreen(screens, sys, v.lesson),
      Address(PostalAddress(v.addressRuns[0], v.addressRuns[1], v.addressRuns[2])),
      showsItself_(v.showsItself) {}

void YourDet::Form_Load() {
    StepCount = 0;
    PicTarget = LoadPicture(ResPath("\\res\\target\\treg1.bmp"));
    PicBlank = LoadPicture("");
    OpenMedia("\\res\\speech\\details.wav", "details");
    OpenMedia("\\res\\speech\\email.wav", "email");
    OpenMedia("\\res\\speech\\cv.wav", "cv");
    OpenMedia("\\res\\speech\\register.wav", "register");
    PlaceLesson();
    if (showsItself_) {
        Show();
        Refresh();
    }
}

void YourDet::PlayRegisterClick() {
    PlayClick("play  ");
}

// The steps keep references to c, so a table serves only the control set it was built from. The
// speeches start at ticks 1, 24, 64 and 105; the e-mail speech, for example, has 40 ticks, or 10
// s, before the CV speech.
Timeline YourDet::Steps(YourDetControls& c) {
    using platform::colours::White;
    using platform::colours::WindowBackground;
    using platform::colours::Yellow;
    return {
        {1, [this] { SendMci("play details from 0"); }},
        {5, [&c] { HighlightLabel(c.Label2, Yellow); }},
        TypePassword(c.Label2, 6, 8),
        {21, [&c] { HighlightLabel(c.Label2, White); }},
        {24, [this] { SendMci("play email from 0"); }},
        {28,
         [this, &c] {
             // Label8 and Label10 are not in the list and stay blank.
             for (platform::Label* l : {&c.Label3, &c.Label4, &c.Label5, &c.Label6, &c.Label9})
                 HighlightLabel(*l, Yellow);
             c.Label3.setCaption(kFirstName);
             c.Label4.setCaption(kLastName);
             c.Label5.setCaption(Address);
             c.Label6.setCaption(kEmail);
             c.Label9.setCaption(kDaytimeNumber);
         }},
        {60,
         [&c] {
             // These must be the same five labels as at tick 28, or one would stay yellow.
             for (platform::Label* l : {&c.Label3, &c.Label4, &c.Label5, &c.Label6, &c.Label9})
                 HighlightLabel(*l, WindowBackground);
         }},
        {64, [this] { SendMci("play cv from 0"); }},
        {66,
         [&c] {
             HighlightLabel(c.Label7, Yellow);
             c.Label7.setCaption(kCv);
         }},
        {105,
         [this, &c] {
             HighlightLabel(c.Label7, WindowBackground);
             SendMci("play register from 0");
         }},
        BlinkTarget(116, c.Image1, PicTarget, PicBlank),
        // yourdet ends the lesson here; yourdet2 shows welcome2 first.
        {122,
         [this] {
             PlayRegisterClick();
             ShowNext();
         }},
    };
}

void YourDet::Form_Unload() {
    // The timer stops first, so no later tick plays a sound that is already closed.
    ui().Timer1.setEnabled(false);
    SendMci("close details");
    SendMci("close email");
    SendMci("close cv");
    SendMci("close register");
    StepCount = 0;
}

} // namespace tutorial
