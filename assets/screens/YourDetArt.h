#pragma once
// The your-details lesson's 512x384 picture: the client's registration form on a purple panel
// over the client's main screen, its white boxes where the lesson's labels lie (twips / 15,
// inside Picture1's border), REGISTER under the lesson's target.

#include "gen/Image.h"

namespace screens {

namespace yourdet {
struct Field {
    const char* control;
    const char* caption;
    gen::Rect box;
};
inline constexpr Field kFields[] = {
    {"Label1", "Nickname", {125, 70, 120, 13}},
    {"Label2", "Password", {269, 69, 121, 14}},
    {"Label3", "First name", {126, 102, 120, 13}},
    {"Label5", "Address", {269, 103, 120, 51}},
    {"Label4", "Last name", {125, 135, 120, 13}},
    {"Label6", "E-mail", {125, 173, 181, 13}},
    {"Label10", "Postcode", {330, 174, 60, 14}},
    {"Label9", "Daytime number", {126, 207, 120, 13}},
    {"Label8", "Callback number", {269, 206, 120, 13}},
    {"Label7", "CV: a few lines about you that other players may read", {155, 238, 202, 39}},
};
inline constexpr int kAddressLines = 4;
inline constexpr gen::Rect kRegister{189, 321, 65, 63}; // Image1, centred on REGISTER
} // namespace yourdet

gen::RgbImage renderYourDetails();

} // namespace screens
