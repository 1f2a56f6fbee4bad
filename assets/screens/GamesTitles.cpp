/*
 * Draws one frame of the animation in which the game titles take turns on the games page's stage.
 * The frame number picks the title and its step, the step gives size, opacity and gleam, and the
 * title is then faded as one layer over a canvas made from the page.
 */
#include "gen/Canvas.h"
#include "paint/Text.h"
#include "screens/Pages.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {
const char* const kTitles[] = {"STAR LANCER", "IRON TIDE",  "GRID RUNNERS", "DEEP CAVERN",
                               "SKY DUEL",    "TANK ARENA", "MYSTIC QUEST"};
constexpr int kPerTitle = 13; // 7 titles x 13 frames = 91

// Eases from 0 to 1 with a level start and finish; values outside that range are held at its ends,
// which lets callers pass steps before or after their phase.
double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
} // namespace

gen::RgbImage renderGamesTitleFrame(const gen::RgbImage& gamesPage, int n) {
    gen::Canvas canvas(gamesPage);
    cairo_t* cr = canvas.cr();
    const gen::Rect f = kGamesStageFrame;
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h / 2.0;
    // Frames count from 1: n = 14 gives title 1, step 0, and n = 91 gives title 6, step 12. A
    // larger n would index past the end of kTitles.
    const int title = (n - 1) / kPerTitle, k = (n - 1) % kPerTitle;
    // Each title swoops in large and faint, settles, gets a gleam, then shrinks away.
    double in = smooth((k + 1) / 4.0), out = smooth((k - 9) / 3.0);
    // At step 0, `in` is about 0.16, so the title is 1.675 times its size and faint. Steps 3 to 9
    // are full size and solid; at step 12 alpha is 0 and the bare page shows.
    double scale = (1.8 - 0.8 * in) * (1 - 0.7 * out), alpha = in * (1 - out);
    // Runs from 0 to 1 over steps 4 to 9, while the title stands still; -1 means no gleam.
    double gleam = (k >= 4 && k <= 9) ? (k - 4) / 5.0 : -1;
    cairo_save(cr);
    cairo_rectangle(cr, f.x, f.y, f.w, f.h);
    cairo_clip(cr);
    // Letters and gleam are gathered in a group so that they fade together as one picture. Popping
    // the group also undoes the move and scaling made inside it.
    cairo_push_group(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    paint::goldText(cr, kTitles[title], 0, 11, 30, paint::Face::SerifBold, 0.1);
    if (gleam >= 0) {
        // A bright band sweeping across the letters.
        paint::setFont(cr, paint::Face::SerifBold, 30);
        double w = paint::textWidth(cr, kTitles[title]);
        cairo_pattern_t* p = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
        double at = gleam;
        cairo_pattern_add_color_stop_rgba(p, std::max(0.0, at - 0.12), 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, at, 1, 1, 0.9, 0.85);
        cairo_pattern_add_color_stop_rgba(p, std::min(1.0, at + 0.12), 1, 1, 1, 0);
        cairo_new_path(cr);
        // Same font, size and baseline as the gold title, so the band falls exactly on its
        // letters.
        cairo_move_to(cr, -w / 2, 11);
        cairo_text_path(cr, kTitles[title]);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return canvas.image();
}

} // namespace screens
