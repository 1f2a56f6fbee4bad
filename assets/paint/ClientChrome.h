#pragma once
// The pictured client program's main screen, which the lesson pictures show around their
// windows: the light grey marbled ground, the status panel (connection time, server time,
// challenges with their lamps), the round icon buttons (help, quit or disconnect, offers,
// news, competitions, and the page icons of the set-up dialog), the service's logo badge and
// the large purple disc that many client screens are built on. Each piece is drawn at a given
// place; drawMainScreen() puts the usual ones at their usual places. Windows, lists, fields
// and buttons inside the client are in ClientWidgets.

#include "paint/Style.h"

#include <cairo.h>
#include <cstdint>
#include <string>

namespace paint::client {

inline constexpr int kWidth = 512, kHeight = 384; // every lesson picture

inline constexpr Colour kViolet{0.40, 0.20, 0.64};
inline constexpr Colour kVioletDark{0.20, 0.07, 0.38};
inline constexpr Colour kVioletLight{0.70, 0.56, 0.92};
inline constexpr Colour kOrange{1.0, 0.56, 0.10};
inline constexpr Colour kGround{0.83, 0.83, 0.85};

void drawMarbleGround(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed = 11);

// Every client screen of the guide shows one day on the server's clock.
inline constexpr const char* kServerDate = "14/03/97";
// "hh:mm" on that day, as the status panel's server-time box shows it.
std::string serverTime(const std::string& hhmm);

struct Status {
    std::string online = "00:00";        // connection time, hours and minutes
    std::string server = "Disconnected"; // server time and date, or the disconnected state
    int received = 0, accepted = 0;      // challenges
    bool receivedLit = false, acceptedLit = false;
};
inline constexpr double kStatusW = 212, kStatusH = 32;
// The status panel with its top-left corner at (x, y), kStatusW x kStatusH.
void drawStatusPanel(cairo_t* cr, double x, double y, const Status& status);

enum class Icon {
    Help,
    Quit,
    Disconnect,
    Offers,
    News,
    Competitions,
    Details,
    Modem,
    Games,
    Parental,
    Refresh,
    Print,
};
enum class IconState { Plain, Lit, Dimmed };
// A round icon button of radius r: a bevelled ring round a violet disc with a white symbol.
// Lit adds a warm glow and an orange disc; dimmed greys it out.
void drawRoundIcon(cairo_t* cr, double cx, double cy, double r, Icon icon,
                   IconState state = IconState::Plain);
// A small caption centred under something (an icon), baseline at y.
void drawCaption(cairo_t* cr, const std::string& text, double cx, double y, double size = 9.5,
                 Colour colour = {0.12, 0.06, 0.22});

// The service's logo in a dark disc of radius r.
void drawLogoBadge(cairo_t* cr, double cx, double cy, double r);
// The service's name in bold violet capitals centred on cx, baseline at y.
void drawServiceName(cairo_t* cr, double cx, double y, double size);

// A large purple disc (alpha-blended edge) with an optional heading in white capitals near
// its top.
void drawPurpleDisc(cairo_t* cr, double cx, double cy, double r, const std::string& heading = "");

struct MainScreen {
    Status status;
    Icon topRight = Icon::Quit; // Quit on the start screens, Disconnect once on line
    IconState topIcons = IconState::Plain;
    IconState bottomIcons = IconState::Plain;
    bool logo = true; // the logo badge at the bottom right (else the name alone)
};
// Marble ground, status panel at the top left, help and quit at the top right, offers,
// news and competitions at the bottom left, the logo at the bottom right.
void drawMainScreen(cairo_t* cr, const MainScreen& look);

} // namespace paint::client
