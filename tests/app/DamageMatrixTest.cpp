// Every file of the media folder in turn missing, cut in half, replaced by a text file and
// empty, with the whole guide walked through on the virtual clock: the start-up, every
// page, every lesson chain and the credits, which end the process. Each case must end
// normally, no later than the walk through the undamaged folder, and say exactly one line
// naming the damaged file (the click sound also shows the media box at every click).
//
// Sharded across CTest entries (tests/CMakeLists.txt); the whole matrix by hand:
//   build/orvanta_tests --gtest_filter='*DamageMatrix*'

#include "support/Harness.h"
#include "support/ProgramFolder.h"
#include "support/Tour.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::ProgramFolder;
using testing_support::reportLines;

namespace {

enum class Damage { Missing, CutInHalf, Text, Empty };

struct DamageCase {
    std::string file; // "res/buts/quitact.bmp"
    Damage damage;
};

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing:
        return "missing";
    case Damage::CutInHalf:
        return "cut_in_half";
    case Damage::Text:
        return "text";
    case Damage::Empty:
        return "empty";
    }
    return "";
}

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.file << " " << damageName(c.damage);
}

std::vector<std::string> inventory() {
    std::vector<std::string> files;
    std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/tests/assets/res-inventory.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::replace(line.begin(), line.end(), '\\', '/');
        files.push_back(line.substr(1));
    }
    return files;
}

// Every damage of every file; a quarter runs by default (each file once, the four kinds
// taken in turn) and the rest under its own name.
std::vector<DamageCase> cases(bool quarter) {
    std::vector<DamageCase> out;
    const std::vector<std::string> files = inventory();
    for (std::size_t i = 0; i < files.size(); ++i)
        for (int d = 0; d < 4; ++d)
            if ((static_cast<std::size_t>(d) == i % 4) == quarter)
                out.push_back({files[i], static_cast<Damage>(d)});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<DamageCase>& info) {
    std::string name = info.param.file.substr(4) + "_" + damageName(info.param.damage);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// What a case may say. The test process starts no installer, so damage to it cannot show.
struct Expected {
    bool lineRequired = true; // exactly one line naming the file; else at most that one line
    bool boxes = false;       // the media box at every click
};

Expected expectedFor(const DamageCase& c) {
    Expected e;
    const std::string lower = platform::toLower(c.file);
    if (lower.ends_with(".exe")) e.lineRequired = false;                        // the fake start succeeds
    e.boxes = lower == "res/wav/slicclik.wav" && c.damage != Damage::CutInHalf; // a cut click still plays
    return e;
}

void spoil(ProgramFolder& folder, const DamageCase& c) {
    switch (c.damage) {
    case Damage::Missing:
        folder.remove(c.file);
        break;
    case Damage::CutInHalf: {
        auto original = platform::resolvePath(Harness::buildFolder() + "/" + c.file);
        ASSERT_TRUE(original) << c.file;
        folder.truncate(c.file, std::filesystem::file_size(*original) / 2);
        break;
    }
    case Damage::Text:
        folder.replace(c.file, "This is a plain text file, not a picture, a sound or a video.\n");
        break;
    case Damage::Empty:
        folder.replace(c.file, "");
        break;
    }
}

constexpr const char* kWalkLine = "walk: ";

// Walks through everything and quits: the process ends inside the credits. Before the
// quit it prints where the walk ended and how many media boxes came up.
[[noreturn]] void walkAndQuit(Harness& h) {
    testing_support::TourResult r = testing_support::tourEverything(h);
    std::string stuck;
    for (const std::string& s : r.stuck)
        stuck += s + ";";
    std::fprintf(stderr, "%sat %lld menu %d boxes %zu stuck [%s]\n", kWalkLine,
                 static_cast<long long>(h.now()), r.mainMenuAtEnd ? 1 : 0, h.backend.messages().size(),
                 stuck.c_str());
    testing_support::quitFromMainMenu(h);
    h.run(600'000);
    std::fprintf(stderr, "the quit did not end the program\n");
    std::exit(3);
}

struct Walk {
    platform::Millis at = -1;
    bool menu = false;
    std::size_t boxes = 0;
    std::string stuck;
};

Walk walkOf(const std::string& err) {
    Walk w;
    std::size_t p = err.find(kWalkLine);
    if (p == std::string::npos) return w;
    long long at = 0;
    int menu = 0;
    std::size_t boxes = 0;
    char stuck[512] = {};
    if (std::sscanf(err.c_str() + p + std::strlen(kWalkLine), "at %lld menu %d boxes %zu stuck [%511[^]]",
                    &at, &menu, &boxes, stuck) >= 3) {
        w.at = at;
        w.menu = menu == 1;
        w.boxes = boxes;
        w.stuck = stuck;
    }
    return w;
}

// The walk through the undamaged folder: its length on the virtual clock bounds every
// damaged walk, which can only leave out or shorten what the intact one plays.
platform::Millis intactWalkLength() {
    static const platform::Millis length = [] {
        ProgramFolder folder;
        Harness h(HarnessOptions{{1024, 768}, folder.path()});
        testing_support::tourEverything(h);
        return h.now();
    }();
    return length;
}

// Checks the whole standard error of a case's process.
class SaysItOnce final : public ::testing::MatcherInterface<const std::string&> {
public:
    SaysItOnce(DamageCase c, platform::Millis limit) : c_(std::move(c)), e_(expectedFor(c_)), limit_(limit) {}

    bool MatchAndExplain(const std::string& err, ::testing::MatchResultListener* listener) const override {
        std::ostringstream why;
        const Walk w = walkOf(err);
        if (w.at < 0) why << "the walk did not get to the quit; ";
        if (w.at > limit_) why << "the walk took " << w.at << " ms, the intact one " << limit_ << " ms; ";
        if (!w.menu) why << "the main menu was not on top at the end; ";
        if (!w.stuck.empty()) why << "stuck: " << w.stuck << "; ";
        if (err.find("process ended with status 0") == std::string::npos)
            why << "the credits did not end it; ";

        const std::vector<std::string> lines = reportLines(err);
        const std::string name = platform::toLower(c_.file);
        const std::size_t wanted = e_.lineRequired ? 1 : lines.size() <= 1 ? lines.size() : 1;
        if (lines.size() != wanted) why << lines.size() << " lines instead of " << wanted << "; ";
        for (const std::string& l : lines)
            if (platform::toLower(l).find(name) == std::string::npos) why << "a line about another file; ";
        if (e_.boxes ? w.boxes == 0 : w.boxes > (e_.lineRequired ? 0u : 1u))
            why << w.boxes << " media boxes; ";

        *listener << why.str();
        return why.str().empty();
    }
    void DescribeTo(std::ostream* os) const override {
        *os << "the walk ends normally with " << (e_.lineRequired ? "exactly one line" : "at most one line")
            << " naming " << c_.file << (e_.boxes ? " and the media box at the clicks" : "");
    }

private:
    DamageCase c_;
    Expected e_;
    platform::Millis limit_;
};

class DamageMatrix : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageMatrix, TheWalkEndsNormallyAndSaysSoOnce) {
    const DamageCase& c = GetParam();
    const platform::Millis limit = intactWalkLength();
    ProgramFolder folder;
    spoil(folder, c);
    // Everything of the guide lives in the child that the death test forks.
    EXPECT_EXIT(
        {
            Harness h(HarnessOptions{{1024, 768}, folder.path()});
            walkAndQuit(h);
        },
        ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string&>(new SaysItOnce(c, limit)));
}

INSTANTIATE_TEST_SUITE_P(Quarter, DamageMatrix, ::testing::ValuesIn(cases(true)), caseName);
INSTANTIATE_TEST_SUITE_P(Rest, DamageMatrix, ::testing::ValuesIn(cases(false)), caseName);

TEST(ResInventory, NamesEveryFileOnce) {
    std::vector<std::string> files = inventory();
    EXPECT_EQ(files.size(), 306u);
    std::vector<std::string> lower;
    for (const std::string& f : files)
        lower.push_back(platform::toLower(f));
    std::sort(lower.begin(), lower.end());
    EXPECT_EQ(std::adjacent_find(lower.begin(), lower.end()), lower.end());
}

} // namespace
