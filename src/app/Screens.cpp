#include "app/Screens.h"

namespace app {

// One screen a line, in the order of the members.
// clang-format off
Screens::Screens(platform::Platform& platform)
    : sys(platform),
      Orvanta(*this, sys, "Orvanta"),
      Orvanta1(*this, sys, "Orvanta1"),
      initial(*this, sys, "initial"),
      splash(*this, sys, "splash"),
      mainmenu(*this, sys, "mainmenu"),
      costs1(*this, sys, "costs1"),
      whatsorvanta1(*this, sys, "whatsorvanta1"),
      wheregetorvanta(*this, sys, "wheregetorvanta"),
      installscrnsaver(*this, sys, "installscrnsaver"),
      gameslist(*this, sys, "gameslist"),
      jargon(*this, sys, "jargon"),
      credits(*this, sys, "credits"),
      TutorialMenu(*this, sys, "TutorialMenu"),
      setup(*this, sys, tutorial::kSetup),
      setup2(*this, sys, tutorial::kSetup2),
      setup3(*this, sys, tutorial::kSetup3),
      setup4(*this, sys, tutorial::kSetup4),
      welcome(*this, sys, tutorial::kWelcome),
      welcome2(*this, sys, tutorial::kWelcome2),
      News(*this, sys, tutorial::kNews),
      News3frm(*this, sys, tutorial::kNews3frm),
      noticeboard(*this, sys, tutorial::kNoticeboard),
      noticeboard2frm(*this, sys, tutorial::kNoticeboard2frm),
      whoare1(*this, sys, tutorial::kWhoAre1),
      whoare2(*this, sys, tutorial::kWhoAre2),
      whoare3(*this, sys, tutorial::kWhoAre3),
      whoare4(*this, sys, tutorial::kWhoAre4),
      yourdet(*this, sys, tutorial::kYourDet),
      yourdet2(*this, sys, tutorial::kYourDet2),
      LockerRm2(*this, sys, "LockerRm2"),
      ChatArea(*this, sys, "ChatArea")
{}
// clang-format on

} // namespace app
