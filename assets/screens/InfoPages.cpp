#include "gen/Canvas.h"
#include "paint/Shapes.h"
#include "paint/Text.h"
#include "screens/PageLook.h"
#include "screens/Pages.h"
#include "video/IntroVideo.h"

namespace screens {

gen::RgbImage renderCostsPage(const gen::RgbImage& backdrop) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "WHAT DOES IT COST?");
    headingText(cr, "Special Introductory Offer", 108, 360, 17);
    double y = bodyText(cr,
                        "Your first month on Orvanta is specially priced, and after that you can choose "
                        "from a range of pricing plans to suit the way you play.",
                        131, 360);
    y = bodyText(cr, "Call now for details:", y + 8, 360);
    paint::goldText(cr, "0800 555 0192", page::kBodyX, y + 18, 28, paint::Face::SansBold);
    y = bodyText(cr,
                 "Calls cost 4p a minute from the Northam and Eastbridge telephone districts, 7p a minute "
                 "from anywhere else, and more from mobile telephones.",
                 y + 46, 380, 12.5, 15.5);
    y = bodyText(cr, "Or visit the Orvanta web site at:", y + 8, 360);
    paint::goldText(cr, "www.orvanta.net", page::kBodyX, y + 8, 17, paint::Face::SansBold);
    drawButtonUnder(cr, {274, 397, 101, 26}, "RETURN");
    return canvas.image();
}

gen::RgbImage renderWhatPage(const gen::RgbImage& backdrop) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "WHAT IS ORVANTA?");
    double y = headingText(cr, "Orvanta is a dial-up\ngaming service", 112, 360, 19);
    y = bodyText(cr,
                 "Orvanta links players all over the country through the ordinary telephone system and its "
                 "own fast gaming network.",
                 y + 10, 370);
    y = bodyText(cr,
                 "It carries many of the top PC games, with fast play and the uploading of game scores for "
                 "private and official competitions.",
                 y + 12, 380);
    bodyText(cr,
             "Online tournaments and a weekly news service make Orvanta a truly competitive online "
             "community.",
             y + 12, 370);
    drawButtonUnder(cr, {276, 398, 96, 24}, "RETURN");
    return canvas.image();
}

gen::RgbImage renderWherePage(const gen::RgbImage& backdrop) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "WHERE DO I GET ORVANTA?");
    double y = headingText(cr, "Orvanta is on\nthis disc!", 150, 360, 24);
    bodyText(cr,
             "Click the INSTALL button below for a list of installation options, and you can be playing on "
             "Orvanta in minutes.",
             y + 22, 340, 14.5, 19);
    drawButtonUnder(cr, {273, 366, 101, 22}, "INSTALL");
    drawButtonUnder(cr, {276, 401, 97, 19}, "RETURN");
    return canvas.image();
}

gen::RgbImage renderSaverPage(const gen::RgbImage& backdrop) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, "INSTALL SCREENSAVER");
    headingText(cr, "The Orvanta screensaver\nis on this disc", 108, 360, 17);
    // A framed preview of the screensaver.
    const double fx = 222, fy = 148, fw = 196, fh = 128;
    cairo_rectangle(cr, fx - 4, fy - 4, fw + 8, fh + 8);
    paint::setGold(cr, fy - 4, fy + fh + 4, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_clip(cr);
    paint::drawStarfield(cr, fx, fy, fw, fh, 5, 40, 0.8);
    paint::drawLogoDisc(cr, fx + fw / 2, fy + 46, 34, 0.12);
    paint::goldText(cr, "ORVANTA", fx + fw / 2, fy + 102, 21, paint::Face::SerifBold);
    paint::setFont(cr, paint::Face::Serif, 11);
    paint::setColour(cr, paint::kWhite);
    paint::centredText(cr, video::kSlogan, fx + fw / 2, fy + 119);
    cairo_restore(cr);
    bodyText(cr,
             "Click INSTALL to install the screensaver. Then choose the screensaver ovssaver in the Display "
             "Properties of the Control Panel.",
             302, 330, 13, 16);
    drawButtonUnder(cr, {276, 367, 97, 23}, "INSTALL");
    drawButtonUnder(cr, {277, 403, 93, 15}, "RETURN");
    return canvas.image();
}

} // namespace screens
