/*
 * Adds one job for each frame shown over the main menu. A job fills in a MenuState, and writeFrame
 * draws the whole menu in that state, cuts out the hot spot and quantises it over the same part of
 * the normal menu. The emblems' animations come from a table; the band, the lit title and the lit
 * quit button are added after it.
 */
#include "gen/Quantiser.h"
#include "screens/Jobs.h"
#include "screens/MenuArt.h"

#include <string>

namespace screens {

namespace {

// A frame is the main menu drawn in another state, cut to a hot spot; pixels that the state
// does not change keep the main menu's own palette entries.
void writeFrame(Studio& studio, const std::string& file, const MenuState& state, gen::Rect spot) {
    const BasePicture& base = studio.mainMenu.get();
    gen::RgbImage frame = renderMainMenu(state).crop(spot);
    // The same spot cuts the frame, the base colours and the base indices, so each pixel is
    // matched with the one it will cover.
    studio.out.writeResPicture(file, gen::quantiseOver(frame, base.rgb.crop(spot), base.indexed.crop(spot)));
}

struct Series {
    const char* prefix;
    int frames;
    Emblem emblem;
    gen::Rect spot;
};

// The prefix is a folder and the start of a file name, completed by the frame number and .bmp:
// \res\costs\costs1.bmp to costs12.bmp. The frame count also sets the step of the phase.
const Series kSeries[] = {
    {"\\res\\costs\\costs", 12, Emblem::Costs, menu::kCosts},
    {"\\res\\where\\where", 12, Emblem::Where, menu::kWhere},
    {"\\res\\saver\\saver", 12, Emblem::Saver, menu::kSaver},
    {"\\res\\what\\what", 3, Emblem::What, menu::kWhat},
    {"\\res\\game\\games", 23, Emblem::Games, menu::kGames},
    {"\\res\\jarg\\jargon", 23, Emblem::Jargon, menu::kJargon},
};

} // namespace

void addRolloverJobs(gen::JobList& jobs, Studio& studio) {
    for (const Series& s : kSeries)
        for (int i = 1; i <= s.frames; ++i)
            jobs.add(std::string(s.prefix) + std::to_string(i), [&studio, s, i] {
                MenuState state;
                state.active = s.emblem;
                // Phase starts at 0 and stops one step short of 1: frame 12 of 12 gives 11/12.
                // Without the cast, integer division would give 0 for every frame.
                state.phase = double(i - 1) / s.frames;
                writeFrame(studio, std::string(s.prefix) + std::to_string(i) + ".bmp", state, s.spot);
            });
    for (int i = 1; i <= 12; ++i)
        jobs.add("qs" + std::to_string(i), [&studio, i] {
            MenuState state;
            // The divisor must stay equal to the loop's upper bound, or the steps no longer divide
            // the range from 0 to 1 evenly.
            state.bandPhase = double(i - 1) / 12;
            writeFrame(studio, "\\res\\robotani\\qs" + std::to_string(i) + ".bmp", state, menu::kBand);
        });
    jobs.add("hilite", [&studio] {
        MenuState state;
        state.titleLit = true;
        writeFrame(studio, "\\res\\robotani\\hilite.bmp", state, menu::kTitle);
    });
    jobs.add("quitact", [&studio] {
        MenuState state;
        state.quitLit = true;
        writeFrame(studio, "\\res\\buts\\quitact.bmp", state, menu::kQuit);
    });
}

} // namespace screens
