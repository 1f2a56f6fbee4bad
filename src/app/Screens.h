/*
 * Holds the screens as direct members of one object, so they are built with it and destroyed with
 * it in reverse order. The constructor hands each shell screen, and most tutorial screens, a
 * reference to this object and to the platform; through the first a handler can reach its
 * neighbours. That reference is already given out while later members are still unbuilt, so a
 * screen's constructor must not use the other screens.
 */
#pragma once
// The screen registry: every screen of the guide, once, by its name, for the whole run.
// Any screen's handler reaches any other screen through it.

#include "platform/Platform.h"
#include "shell/Costs1.h"
#include "shell/Credits.h"
#include "shell/GamesList.h"
#include "shell/Initial.h"
#include "shell/InstallScrnSaver.h"
#include "shell/Jargon.h"
#include "shell/MainMenu.h"
#include "shell/Orvanta.h"
#include "shell/Orvanta1.h"
#include "shell/Splash.h"
#include "shell/WhatsOrvanta1.h"
#include "shell/WhereGetOrvanta.h"
#include "tutorial/ChatArea.h"
#include "tutorial/Choose.h"
#include "tutorial/Help1.h"
#include "tutorial/LockerRm2.h"
#include "tutorial/LockerRm3.h"
#include "tutorial/Newprop.h"
#include "tutorial/News.h"
#include "tutorial/News2.h"
#include "tutorial/Noticeboard.h"
#include "tutorial/Noticeboard2.h"
#include "tutorial/Scumbags.h"
#include "tutorial/Setup.h"
#include "tutorial/Setup2.h"
#include "tutorial/TutorialMenu.h"
#include "tutorial/Welcome.h"
#include "tutorial/WhoAre1.h"
#include "tutorial/WhoAre2.h"
#include "tutorial/YourDet.h"

namespace app {

class Screens {
public:
    explicit Screens(platform::Platform& sys);
    // Copying is ruled out because the screens are constructed with a reference to this very
    // object; those in a copy would still point to the old one.
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // The program starts by loading its start-up screen, whose load runs the start-up.
    void start() { Orvanta.Load(); }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // screens below receive sys in their constructors. The platform itself must outlive this
    // object.
    platform::Platform& sys;

    // Start-up and main menu.
    shell::Orvanta Orvanta;
    shell::Orvanta1 Orvanta1;
    shell::Initial initial;
    shell::Splash splash;
    shell::MainMenu mainmenu;
    shell::Costs1 costs1;
    shell::WhatsOrvanta1 whatsorvanta1;
    shell::WhereGetOrvanta wheregetorvanta;
    shell::InstallScrnSaver installscrnsaver;
    shell::GamesList gameslist;
    shell::Jargon jargon;
    shell::Credits credits;

    // Tutorial.
    tutorial::TutorialMenu TutorialMenu;
    tutorial::Setup setup;
    tutorial::Setup2 setup2;
    // One class serves several pages: setup and setup3 are both Setup and differ in the page
    // description that the constructor passes, kSetup or kSetup3.
    tutorial::Setup setup3;
    tutorial::Setup2 setup4;
    tutorial::Welcome welcome;
    tutorial::Welcome welcome2;
    tutorial::News News;
    tutorial::News News3frm;
    tutorial::Noticeboard noticeboard;
    tutorial::Noticeboard noticeboard2frm;
    tutorial::WhoAre1 whoare1;
    tutorial::WhoAre2 whoare2;
    tutorial::WhoAre1 whoare3;
    tutorial::WhoAre2 whoare4;
    tutorial::YourDet yourdet;
    tutorial::YourDet yourdet2;
    tutorial::LockerRm2 LockerRm2;
    tutorial::ChatArea ChatArea;
    tutorial::Choose choose;
    tutorial::Choose2 choose2;
    tutorial::LockerRm3 lockerRm3;
    tutorial::Noticeboard2 noticeboard2;
    tutorial::Newprop newprop;
    // These last three get their arguments here instead of in the constructor's list.
    tutorial::Scumbags scumbags{*this, sys};
    tutorial::News2 news2{*this, sys};
    tutorial::Help1 Help1{*this, sys};
};

} // namespace app
