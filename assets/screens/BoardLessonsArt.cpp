#include "screens/BoardLessonsArt.h"

#include "gen/Canvas.h"
#include "paint/ClientChrome.h"
#include "paint/ClientWidgets.h"
#include "paint/Path.h"
#include "paint/Pattern.h"
#include "paint/Text.h"

#include <string>
#include <vector>

namespace screens {

namespace {
namespace pc = paint::client;
using paint::Colour;
using pc::Box;

double centreX(gen::Rect r) {
    return r.x + r.w / 2.0;
}
double centreY(gen::Rect r) {
    return r.y + r.h / 2.0;
}

// The client's frame round every page: help and disconnect at the top right, offers, news
// and competitions at the bottom left, the logo at the bottom right, each under its target.
constexpr double kIconR = 17;
const double kHelpX = centreX(board::kHelpTarget), kTopY = centreY(board::kHelpTarget);
const double kNewsX = centreX(board::kNewsTarget), kBottomY = centreY(board::kNewsTarget);
const double kCompsX = centreX(board::kCompsTarget), kOffersX = 2 * kNewsX - kCompsX;
const double kLogoX = centreX(board::kLogoTarget), kLogoY = centreY(board::kLogoTarget);

void drawFrame(cairo_t* cr, pc::IconState help) {
    pc::drawMarbleGround(cr, 0, 0, pc::kWidth, pc::kHeight, 23);
    pc::Status status;
    status.online = "00:07";
    status.server = "21:14 03 NOV";
    status.received = 1;
    status.receivedLit = true;
    pc::drawStatusPanel(cr, 5, 3, status);
    pc::drawRoundIcon(cr, kHelpX, kTopY, kIconR, pc::Icon::Help, help);
    pc::drawRoundIcon(cr, kHelpX + 40, kTopY, kIconR, pc::Icon::Disconnect);
    const double xs[3] = {kOffersX, kNewsX, kCompsX};
    const pc::Icon icons[3] = {pc::Icon::Offers, pc::Icon::News, pc::Icon::Competitions};
    const char* captions[3] = {"OFFERS", "NEWS", "COMPETITIONS"};
    for (int i = 0; i < 3; ++i) {
        pc::drawRoundIcon(cr, xs[i], kBottomY, kIconR, icons[i]);
        pc::drawCaption(cr, captions[i], xs[i], 381, 7);
    }
    pc::drawLogoBadge(cr, kLogoX, kLogoY, 22);
    pc::drawServiceName(cr, kLogoX, 363, 12);
}

// A translucent violet panel of the notice board with its heading.
void panel(cairo_t* cr, Box b, const std::string& heading) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, b.x + 2, b.y + 3, b.w, b.h, 7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    paint::roundedRect(cr, b.x, b.y, b.w, b.h, 7);
    {
        paint::Pattern p = paint::verticalGradient(b.y, b.bottom(), Colour{0.36, 0.2, 0.6},
                                                   Colour{0.24, 0.1, 0.44}, Colour{0.16, 0.05, 0.32});
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.78, 1.0, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    pc::dialogText(cr, heading, b.x + 9, b.y + 15, 11, true, {1, 0.86, 0.5});
    cairo_restore(cr);
}

// A caption over a dark readout with light green figures.
void counter(cairo_t* cr, double x, double y, const std::string& caption, const std::string& value) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::setFont(cr, paint::Face::SansBold, 7);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::leftText(cr, caption, x, y);
    paint::roundedRect(cr, x, y + 3, 74, 14, 2);
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.68, 0.9);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 9);
    cairo_set_source_rgb(cr, 0.55, 1.0, 0.55);
    paint::centredText(cr, value, x + 37, y + 13.5);
    cairo_restore(cr);
}

void lamp(cairo_t* cr, double cx, double cy, bool lit) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 3.5, 0, 2 * paint::kPi);
    if (lit)
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.25);
    else
        cairo_set_source_rgb(cr, 0.35, 0.38, 0.36);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, cx - 1, cy - 1, 1.1, 0, 2 * paint::kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The small square icon before a game's title or a member's handle in the lists.
void rowIcon(cairo_t* cr, double x, double y, Colour c) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, 8, 8, 1.5);
    paint::setColour(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.15);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A head and shoulders in white, at (cx, cy) and scale s (the height is about 2 s).
void person(cairo_t* cr, double cx, double cy, double s, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_arc(cr, cx, cy - 0.42 * s, 0.34 * s, 0, 2 * paint::kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 0.75 * s, cy + 0.85 * s);
    cairo_curve_to(cr, cx - 0.75 * s, cy + 0.05 * s, cx + 0.75 * s, cy + 0.05 * s, cx + 0.75 * s,
                   cy + 0.85 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The proposals list: the column heads, the list with its scroll bar at the left, and its
// two painted rows under the notice-board lessons' labels.
constexpr double kListX = 176, kListW = 314, kHeadsY = 119, kRow1 = 135, kRowH = 11;
const std::vector<double> kColumns{176, 272, 364, 426, 458};

void drawProposals(cairo_t* cr) {
    panel(cr, {158, 44, 342, 208}, "PROPOSALS");
    counter(cr, 170, 74, "USERS ON LINE", "1284");
    counter(cr, 270, 74, "GAME PLAYERS", "367");
    counter(cr, 370, 74, "PROPOSALS", "2");
    pc::drawColumnHeads(cr, {kListX, kHeadsY, kListW, 13}, {"Game", "Proposer", "Time", "Slots", "Skill"},
                        kColumns);
    pc::drawListBox(cr, {kListX, kHeadsY + 15, kListW, 100}, pc::ScrollSide::Left);
    struct Row {
        const char *game, *proposer, *slots;
        Colour icon;
    };
    const Row rows[2] = {{"Duke Nukem 3D", "SPUDNUKEM", "6", {0.85, 0.25, 0.1}},
                         {"Descent 2", "FRAGMASTER", "5", {0.2, 0.45, 0.85}}};
    for (int i = 0; i < 2; ++i) {
        const double top = kRow1 + i * kRowH, base = top + 9;
        rowIcon(cr, 179, top + 1.5, rows[i].icon);
        pc::dialogText(cr, rows[i].game, 190, base, 9.5);
        rowIcon(cr, 275, top + 1.5, {0.95, 0.75, 0.2});
        pc::dialogText(cr, rows[i].proposer, 286, base, 9.5);
        pc::dialogText(cr, "NOW", 367, base, 9.5);
        paint::setFont(cr, paint::Face::Sans, 9.5);
        cairo_set_source_rgb(cr, 0, 0, 0);
        paint::centredText(cr, rows[i].slots, 443, base);
        pc::dialogText(cr, "1-10", 462, base, 9.5);
    }
    // Under the list: refresh, create; then the ways out of the board.
    pc::drawRoundIcon(cr, 200, 277.5, 9, pc::Icon::Refresh);
    pc::dialogText(cr, "Refresh", 212, 281, 9, true);
    pc::drawButton(cr, {254, 268, 60, 19}, "Create", pc::ButtonLook::Orange);
    pc::drawButton(cr, {188, 298, 70, 19}, "Chat area");
    pc::drawButton(cr, {264, 298, 50, 19}, "Diary");
    pc::drawButton(cr, {320, 298, 86, 19}, "Notice board");
}

void drawSearch(cairo_t* cr) {
    panel(cr, {8, 46, 140, 236}, "SEARCH");
    const char* fields[5] = {"Game", "Club", "Proposer", "Time", "Skill level"};
    for (int i = 0; i < 5; ++i) {
        pc::dialogText(cr, fields[i], 16, 76 + i * 34, 9, true, {1, 1, 1});
        pc::drawField(cr, {16, 80.0 + i * 34, 124, 13});
    }
    pc::drawButton(cr, {45, 253, 56, 19}, "Search", pc::ButtonLook::Orange);
}

void drawTitleBand(cairo_t* cr, const std::string& title) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, 226, 7, 186, 24, 6);
    {
        paint::Pattern p = paint::verticalGradient(7, 31, pc::kVioletLight, pc::kViolet, pc::kVioletDark);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.12, 0.04, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint::setFont(cr, paint::Face::SansBold, 13);
    cairo_set_source_rgb(cr, 1, 1, 1);
    paint::centredText(cr, title, 319, 24);
    cairo_restore(cr);
}

// Body text in lines no wider than `width`; returns the baseline after the last line.
double text(cairo_t* cr, const std::string& words, double x, double y, double width, double size,
            double lineHeight, Colour colour, bool bold = false) {
    cairo_save(cr);
    paint::setFont(cr, bold ? paint::Face::SansBold : paint::Face::Sans, size);
    for (const std::string& line : paint::wrap(cr, words, width)) {
        pc::dialogText(cr, line, x, y, size, bold, colour);
        y += lineHeight;
    }
    cairo_restore(cr);
    return y;
}
} // namespace

gen::RgbImage renderNoticeBoard() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    drawFrame(cr, pc::IconState::Plain);
    pc::drawPurpleDisc(cr, 320, 196, 158);
    drawTitleBand(cr, "NOTICE BOARD");
    drawSearch(cr);
    drawProposals(cr);
    return canvas.image();
}

gen::RgbImage renderLogoPopup(const gen::RgbImage& board) {
    const gen::Rect r = board::kPopup;
    gen::Canvas canvas(board.crop(r));
    cairo_t* cr = canvas.cr();
    paint::roundedRect(cr, 1, 1, r.w - 2, r.h - 2, 8);
    {
        paint::Pattern p = paint::verticalGradient(0, r.h, pc::kVioletLight, pc::kViolet, pc::kVioletDark);
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.86, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The friends entry lies under its target; the others at the same spacing.
    const double friendsX = centreX(board::kFriendsTarget) - r.x, y = centreY(board::kFriendsTarget) - r.y;
    const double step = 49.5;
    struct Entry {
        const char* caption;
        pc::Icon icon;
    };
    const Entry entries[4] = {{"Profile", pc::Icon::Details},
                              {"Clubs", pc::Icon::Games},
                              {"Friends", pc::Icon::Details},
                              {"About", pc::Icon::Help}};
    for (int i = 0; i < 4; ++i) {
        const double x = friendsX + (i - 2) * step;
        pc::drawRoundIcon(cr, x, y, 16, entries[i].icon);
        if (i == 2) person(cr, x + 5.5, y - 1, 6, 0.75); // a second friend beside the first
        pc::drawCaption(cr, entries[i].caption, x, y + 29, 8.5, {1, 1, 1});
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_rectangle(cr, 8, 68, r.w - 16, 1);
    cairo_fill(cr);
    pc::drawCaption(cr, "ORVANTA", r.w / 2.0, 79, 7.5, {1, 0.86, 0.5});
    return canvas.image();
}

gen::RgbImage renderFriendsWindow(const gen::RgbImage& board) {
    const gen::Rect r = board::kFriendsWindow;
    gen::Canvas canvas(board.crop(r));
    cairo_t* cr = canvas.cr();
    // Its edge and shadow leave the image's corners to the board.
    pc::drawWindow(cr, {1, 1, double(r.w) - 6, double(r.h) - 7}, "Friends");
    pc::dialogText(cr, "Your friends on Orvanta", 12, 37, 10, true);
    pc::drawColumnHeads(cr, {12, 43, 255, 13}, {"Nickname", "Where"}, {12, 112});
    pc::drawListBox(cr, {12, 58, 255, 118});
    struct Friend {
        const char *nickname, *where;
        bool on;
    };
    const Friend friends[] = {
        {"SPUDNUKEM", "Playing Duke Nukem 3D", true},
        {"FRAGMASTER", "Notice board", true},
        {"VEK", "Chat area", true},
        {"RAZORBACK", "Off line", false},
        {"MOONDANCER", "Off line", false},
        {"TINSEL", "Off line", false},
    };
    double y = 60;
    for (const Friend& f : friends) {
        lamp(cr, 19, y + 5.5, f.on);
        pc::dialogText(cr, f.nickname, 27, y + 9, 9.5, f.on);
        pc::dialogText(cr, f.where, 115, y + 9, 9.5, false, f.on ? Colour{0, 0, 0} : Colour{0.45, 0.43, 0.5});
        y += 14;
    }
    const char* buttons[4] = {"Add", "Remove", "Message", "Close"};
    for (int i = 0; i < 4; ++i)
        pc::drawButton(cr, {12.0 + i * 69, 188, 62, 19}, buttons[i],
                       i == 3 ? pc::ButtonLook::Orange : pc::ButtonLook::Violet);
    text(cr, "A green lamp shows a friend who is on line now.", 12, 228, 260, 9, 11, {0.2, 0.12, 0.3});
    return canvas.image();
}

gen::RgbImage renderNewsPage() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    drawFrame(cr, pc::IconState::Plain);
    pc::drawWindow(cr, {14, 42, 484, 262}, "Orvanta News");
    // The article panel with its scroll bar at the left.
    const Box article{42, 66, 446, 204};
    cairo_rectangle(cr, article.x, article.y, article.w, article.h);
    {
        paint::Pattern p = paint::verticalGradient(article.y, article.bottom(), Colour{0.1, 0.06, 0.2},
                                                   Colour{0.04, 0.02, 0.09});
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    pc::drawScrollBar(cr, {article.x - pc::kScrollW, article.y, pc::kScrollW, article.h});
    // The news feature's badge.
    paint::roundedRect(cr, 52, 74, 84, 24, 5);
    cairo_set_source_rgb(cr, 0.95, 0.5, 0.08);
    cairo_fill(cr);
    pc::drawCaption(cr, "GAME ZONE", 94, 90, 11, {1, 1, 1});
    pc::dialogText(cr, "New console shakes up the games world", 146, 91, 13, true, {1, 1, 1});
    const Colour body{0.86, 0.82, 0.96};
    double y = text(cr,
                    "The long-awaited console is in the shops at last, and the first players say its "
                    "racing and fighting games look as good as anything on a home computer. Four pads "
                    "plug straight into the front, so friends can play side by side.",
                    52, 116, 426, 9.5, 12, body);
    y = text(cr,
             "Orvanta members can already challenge each other in three of its launch titles, with "
             "more to follow before Christmas. Look for them on the notice board, or propose a game "
             "of your own.",
             52, y + 8, 426, 9.5, 12, body);
    pc::dialogText(cr, "Most played on Orvanta this week", 52, y + 12, 10, true, {1, 1, 1});
    const char* const chart[6] = {"1  Duke Nukem 3D", "2  Descent 2", "3  EF2000",
                                  "4  Nascar",        "5  Quake",     "6  Command & Conquer"};
    for (int i = 0; i < 6; ++i)
        pc::dialogText(cr, chart[i], 60 + (i / 3) * 200, y + 28 + (i % 3) * 13, 9.5, false, body);
    pc::dialogText(cr, "Next week: the Orvanta Grand Prix opens", 52, 260, 11, true, {1, 0.7, 0.25});
    // Turning the pages, and printing one.
    pc::drawArrow(cr, 210, 287, 22, pc::Direction::Left, pc::kViolet);
    pc::drawArrow(cr, 244, 287, 22, pc::Direction::Right, pc::kViolet);
    pc::drawButton(cr, {266, 278, 58, 18}, "Print", pc::ButtonLook::Grey);
    const gen::Rect ok = board::kOkTarget;
    pc::drawButton(cr, {centreX(ok) - 27, centreY(ok) - 9.5, 54, 19}, "OK", pc::ButtonLook::Orange);
    return canvas.image();
}

namespace {
constexpr double kTopicW = 69, kTopicH = 33, kTopicStep = 38;
const double kTopicX = board::kHelpDetail.x, kTopicY = board::kHelpDetail.y + 2;
const char* const kTopics[5][2] = {{"Orvanta", "on the web"},
                                   {"Getting", "started"},
                                   {"The notice", "board"},
                                   {"Chat", "areas"},
                                   {"Locker", "rooms"}};

void topic(cairo_t* cr, double y, const char* const lines[2], pc::ButtonLook look) {
    pc::drawButton(cr, {kTopicX, y, kTopicW, kTopicH}, "", look);
    const Colour ink = {1, 1, 1};
    pc::drawCaption(cr, lines[0], kTopicX + kTopicW / 2, y + 14, 9, ink);
    pc::drawCaption(cr, lines[1], kTopicX + kTopicW / 2, y + 25, 9, ink);
}
} // namespace

gen::RgbImage renderHelpPage() {
    gen::Canvas canvas(pc::kWidth, pc::kHeight);
    cairo_t* cr = canvas.cr();
    drawFrame(cr, pc::IconState::Lit);
    pc::drawWindow(cr, {14, 42, 484, 262}, "Orvanta Help");
    for (int i = 0; i < 5; ++i)
        topic(cr, kTopicY + i * kTopicStep, kTopics[i], pc::ButtonLook::Violet);
    const Box page{124, 72, 352, 216};
    pc::drawField(cr, page);
    pc::drawScrollBar(cr, {page.right() - pc::kScrollW, page.y, pc::kScrollW, page.h});
    pc::dialogText(cr, "Welcome to Orvanta Help", 132, 90, 13, true, {0.3, 0.12, 0.55});
    double y = text(cr,
                    "Choose a topic on the left to read about it. These pages answer the questions "
                    "that new members ask most often:",
                    132, 108, 322, 9.5, 12, {0, 0, 0});
    for (const char* q : {"How do I join a game that someone has proposed?", "How do I make my own proposal?",
                          "Where do I find my friends?", "What do the lamps on the status panel mean?"}) {
        cairo_arc(cr, 136, y - 3, 1.8, 0, 2 * paint::kPi);
        cairo_set_source_rgb(cr, 0.95, 0.5, 0.08);
        cairo_fill(cr);
        pc::dialogText(cr, q, 142, y, 9.5, false, {0, 0, 0});
        y += 13;
    }
    text(cr,
         "Still stuck? The Orvanta web site has the latest news of the service and a help desk "
         "that answers by e-mail.",
         132, y + 8, 322, 9.5, 12, {0, 0, 0});
    pc::drawButton(cr, {262, 350, 54, 19}, "OK", pc::ButtonLook::Orange);
    return canvas.image();
}

gen::RgbImage renderHelpDetail(const gen::RgbImage& helpPage) {
    const gen::Rect r = board::kHelpDetail;
    gen::Canvas canvas(helpPage.crop(r));
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, -r.x, -r.y);
    paint::Pattern halo(cairo_pattern_create_radial(centreX(r), centreY(r), 10, centreX(r), centreY(r), 37));
    paint::addStop(halo.get(), 0, {1.0, 0.85, 0.3}, 0.9);
    paint::addStop(halo.get(), 1, {1.0, 0.6, 0.1}, 0.0);
    cairo_set_source(cr, halo.get());
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    topic(cr, kTopicY, kTopics[0], pc::ButtonLook::Orange);
    return canvas.image();
}

} // namespace screens
