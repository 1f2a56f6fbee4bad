/*
 * Draws the costs, what, where, screensaver and games pages, each from a table of title, text
 * runs, optional picture and buttons. The public functions only choose a table; renderInfoPage
 * does the drawing. It works down the text carrying the end of each run to the next, so the order
 * of runs in a table sets the layout. The picture and the buttons have fixed places and do not
 * move with the text.
 */
#include "gen/Canvas.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Shapes.h"
#include "paint/Text.h"
#include "screens/PageLook.h"
#include "screens/Pages.h"
#include "video/IntroVideo.h"

#include <vector>

namespace screens {

namespace {
// Where a run of text starts: at a baseline of its own, or a gap below where the run before
// it ended (a paragraph ends at the baseline after its last line, a gold line at its own).
struct Place {
    // Tells whether `y` is a baseline on the page or a distance from the end of the run before.
    bool fixed;
    double y;
};
constexpr Place at(double baseline) {
    return {true, baseline};
}
// As the first run of a page it would count from the top edge, since the running position starts
// at 0.
constexpr Place below(double gap) {
    return {false, gap};
}

struct TextRun {
    enum class Kind { Heading, Body, Gold } kind;
    const char* words;
    Place place;
    double width; // unused for gold lines, which are never wrapped
    double size;
    // Read for body text only; the other kinds set it to 0.
    double lineHeight;
};
TextRun heading(const char* words, Place place, double width, double size = 17) {
    return {TextRun::Kind::Heading, words, place, width, size, 0};
}
// Sizes and line heights belong together: a run with another size usually gives its own line
// height too, as the 12.5 text with 15.5 does.
TextRun body(const char* words, Place place, double width, double size = 13.5, double lineHeight = 17) {
    return {TextRun::Kind::Body, words, place, width, size, lineHeight};
}
TextRun gold(const char* words, Place place, double size) {
    return {TextRun::Kind::Gold, words, place, 0, size, 0};
}

struct PageButton {
    gen::Rect image;
    const char* label;
};

// A page of the common look: its title, its text runs from the top down, a picture that stands
// clear of the text, and its gold buttons.
struct InfoPage {
    const char* title;
    std::vector<TextRun> text;
    // Null on pages without a picture. It is drawn after the text and would cover any that reached
    // into its area.
    void (*picture)(cairo_t*);
    std::vector<PageButton> buttons;
};

gen::RgbImage renderInfoPage(const gen::RgbImage& backdrop, const InfoPage& info) {
    gen::Canvas canvas(backdrop);
    cairo_t* cr = canvas.cr();
    drawPageTitle(cr, info.title);
    double y = 0;
    for (const TextRun& run : info.text) {
        // A body run at 131 that wraps to three lines of 17 ends at 182, so below(8) puts the next
        // baseline at 190.
        const double baseline = run.place.fixed ? run.place.y : y + run.place.y;
        // Each kind must leave its end in `y`; a new kind without a case would draw nothing and
        // leave the next run measuring from the old position.
        switch (run.kind) {
        case TextRun::Kind::Heading:
            y = headingText(cr, run.words, baseline, run.width, run.size);
            break;
        case TextRun::Kind::Body:
            y = bodyText(cr, run.words, baseline, run.width, run.size, run.lineHeight);
            break;
        case TextRun::Kind::Gold:
            paint::goldText(cr, run.words, page::kBodyX, baseline, run.size, paint::Face::SansBold);
            // A gold line is one line and ends at its own baseline, so a gap after it must cover
            // the full height of the next run's letters.
            y = baseline;
            break;
        }
    }
    if (info.picture) info.picture(cr);
    for (const PageButton& b : info.buttons)
        drawButtonUnder(cr, b.image, b.label);
    return canvas.image();
}

// A framed preview of the screensaver.
void drawSaverPreview(cairo_t* cr) {
    const double fx = 222, fy = 148, fw = 196, fh = 128;
    // The gold rectangle is 4 pixels larger on every side than the black one drawn over it, which
    // leaves a border reaching from y = 144 to 280.
    cairo_rectangle(cr, fx - 4, fy - 4, fw + 8, fh + 8);
    paint::setGold(cr, fy - 4, fy + fh + 4, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    // The clip keeps the stars and logo inside the frame; the matching restore lifts it, or the
    // page's buttons, drawn later, would be cut away.
    cairo_save(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_clip(cr);
    paint::drawStarfield(cr, fx, fy, fw, fh, 5, 40, 0.8);
    // The preview's middle is x = 222 + 98 = 320. The disc covers y 160 to 228, above the name at
    // 250 and the slogan at 267.
    paint::drawLogoDisc(cr, fx + fw / 2, fy + 46, 34, 0.12);
    paint::goldText(cr, "ORVANTA", fx + fw / 2, fy + 102, 21, paint::Face::SerifBold);
    paint::setFont(cr, paint::Face::Serif, 11);
    paint::setColour(cr, paint::kWhite);
    paint::centredText(cr, video::kSlogan, fx + fw / 2, fy + 119);
    cairo_restore(cr);
}

// The games page's stage: a wide, flat, dark violet ellipse round the title frames.
void drawGamesStage(cairo_t* cr) {
    // Drops whatever path the text may have left, so that it cannot join the ellipse.
    cairo_new_path(cr);
    // The ellipse spans y 165 to 270, and the gold of its outline runs over the same range; change
    // them together.
    paint::ellipsePath(cr, 318.5, 217.5, 181.5, 52.5);
    // The inner circle is centred 12.5 pixels higher than the outer one, which moves the brightest
    // part above the middle.
    paint::setSource(cr, paint::radialGradient(
                             318.5, 205, 10, 318.5, 217.5, 181.5,
                             {{0, {0.16, 0.05, 0.30}}, {0.7, {0.09, 0.02, 0.19}}, {1, {0.05, 0.01, 0.12}}}));
    // The path is kept for the gold outline.
    cairo_fill_preserve(cr);
    paint::setGold(cr, 165, 270, 0.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The tables hold vectors and so are built at program start; the page functions must not be called
// from another file's static initialisers.
const InfoPage kCosts{
    "WHAT DOES IT COST?",
    {
        heading("Special Introductory Offer", at(108), 360),
        body("Your first month on Orvanta is specially priced, and after that you can choose from a range of "
             "pricing plans to suit the way you play.",
             at(131), 360),
        body("Call now for details:", below(8), 360),
        gold("0800 555 0192", below(18), 28),
        body("Calls cost 4p a minute from the Northam and Eastbridge telephone districts, 7p a minute from "
             "anywhere else, and more from mobile telephones.",
             below(28), 380, 12.5, 15.5),
        body("Or visit the Orvanta web site at:", below(8), 360),
        gold("www.orvanta.net", below(8), 17),
    },
    nullptr,
    {{{274, 397, 101, 26}, "RETURN"}},
};

// Only the heading has a fixed baseline. Longer wording pushes all that follows down towards the
// button, which stays at y = 398.
const InfoPage kWhat{
    "WHAT IS ORVANTA?",
    {
        heading("Orvanta is a dial-up\ngaming service", at(112), 360, 19),
        body("Orvanta links players all over the country through the ordinary telephone system and its own "
             "fast gaming network.",
             below(10), 370),
        body("It carries many of the top PC games, with fast play and the uploading of game scores for "
             "private and official competitions.",
             below(12), 380),
        body(
            "Online tournaments and a weekly news service make Orvanta a truly competitive online community.",
            below(12), 370),
    },
    nullptr,
    {{{276, 398, 96, 24}, "RETURN"}},
};

const InfoPage kWhere{
    "WHERE DO I GET ORVANTA?",
    {
        heading("Orvanta is on\nthis disc!", at(150), 360, 24),
        body("Click the INSTALL button below for a list of installation options, and you can be playing on "
             "Orvanta in minutes.",
             below(22), 340, 14.5, 19),
    },
    nullptr,
    {{{273, 366, 101, 22}, "INSTALL"}, {{276, 401, 97, 19}, "RETURN"}},
};

// The closing text has a fixed baseline because the preview stands between it and the heading: its
// frame ends at y = 280 and the text starts at 302.
const InfoPage kSaver{
    "INSTALL SCREENSAVER",
    {
        heading("The Orvanta screensaver\nis on this disc", at(108), 360),
        body("Click INSTALL to install the screensaver. Then choose the screensaver ovssaver in the Display "
             "Properties of the Control Panel.",
             at(302), 330, 13, 16),
    },
    drawSaverPreview,
    {{{276, 367, 97, 23}, "INSTALL"}, {{277, 403, 93, 15}, "RETURN"}},
};

// The text at 300 has to stay clear of the stage, which ends at about 271 with its outline.
const InfoPage kGames{
    "ORVANTA GAMES",
    {
        heading("Orvanta supports many of\nthe top PC games, including:", at(120), 380),
        body("For the latest games information, read the Orvanta news every week, or visit the Orvanta web "
             "site at www.orvanta.net",
             at(300), 330),
    },
    drawGamesStage,
    {{{274, 399, 99, 22}, "RETURN"}},
};
} // namespace

gen::RgbImage renderCostsPage(const gen::RgbImage& backdrop) {
    return renderInfoPage(backdrop, kCosts);
}

gen::RgbImage renderWhatPage(const gen::RgbImage& backdrop) {
    return renderInfoPage(backdrop, kWhat);
}

gen::RgbImage renderWherePage(const gen::RgbImage& backdrop) {
    return renderInfoPage(backdrop, kWhere);
}

gen::RgbImage renderSaverPage(const gen::RgbImage& backdrop) {
    return renderInfoPage(backdrop, kSaver);
}

// The stage comes out empty; renderGamesTitleFrame draws the titles over a finished games page.
gen::RgbImage renderGamesPage(const gen::RgbImage& backdrop) {
    return renderInfoPage(backdrop, kGames);
}

} // namespace screens
