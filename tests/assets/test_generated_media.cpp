// Checks the media the generator writes into <build>/res and compiles into the program: every
// file of the inventory that the generator makes exists (names resolved without regard to
// case), loads, and has the size or length the screens rely on.
#include "ui/BuiltinPictures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "\res\wav\start.wav" under the build folder, each component matched without regard to case.
std::optional<fs::path> resolve(const std::string& windowsPath) {
    fs::path at = ORVANTA_BUILD_DIR;
    std::string rest = windowsPath;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t next = rest.find('/', pos);
        if (next == std::string::npos) next = rest.size();
        std::string part = rest.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty()) continue;
        std::optional<fs::path> found;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(at, ec))
            if (lower(e.path().filename().string()) == lower(part)) found = e.path();
        if (!found) return std::nullopt;
        at = *found;
    }
    return at;
}

std::vector<std::uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

struct Bmp {
    int width = 0, height = 0, bits = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> index; // top-down
    std::uint32_t at(int x, int y) const { return palette[index[std::size_t(y) * width + x]]; }
};

// Decodes an uncompressed 8-bit bottom-up bitmap; anything else gives nullopt.
std::optional<Bmp> decodeBmp(const std::uint8_t* d, std::size_t n) {
    if (n < 54 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    Bmp b;
    std::uint32_t offset = u32(d + 10);
    b.width = int(u32(d + 18));
    b.height = int(std::int32_t(u32(d + 22)));
    b.bits = u16(d + 28);
    if (b.bits != 8 || u32(d + 30) != 0 || b.width <= 0 || b.height <= 0) return std::nullopt;
    std::uint32_t used = u32(d + 46) ? u32(d + 46) : 256;
    for (std::uint32_t i = 0; i < used; ++i) {
        const std::uint8_t* q = d + 14 + u32(d + 14) + i * 4;
        b.palette.push_back(std::uint32_t(q[2]) << 16 | q[1] << 8 | q[0]);
    }
    std::size_t row = (std::size_t(b.width) + 3) & ~std::size_t(3);
    if (offset + row * std::size_t(b.height) > n) return std::nullopt;
    b.index.resize(std::size_t(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        std::memcpy(&b.index[std::size_t(y) * b.width], d + offset + row * std::size_t(b.height - 1 - y),
                    std::size_t(b.width));
    for (auto i : b.index)
        if (i >= b.palette.size()) return std::nullopt;
    return b;
}

std::optional<Bmp> loadBmp(const std::string& windowsPath) {
    auto p = resolve(windowsPath);
    if (!p) return std::nullopt;
    auto bytes = readAll(*p);
    return decodeBmp(bytes.data(), bytes.size());
}

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    double seconds = 0;
    std::vector<float> first; // the first channel's samples, -1..1, when 16-bit
};

std::optional<Wav> loadWav(const fs::path& p) {
    auto d = readAll(p);
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4))
        return std::nullopt;
    Wav w;
    std::size_t pos = 12;
    std::uint32_t dataBytes = 0;
    while (pos + 8 <= d.size()) {
        std::uint32_t size = u32(d.data() + pos + 4);
        if (!std::memcmp(d.data() + pos, "fmt ", 4)) {
            if (u16(d.data() + pos + 8) != 1) return std::nullopt;
            w.channels = u16(d.data() + pos + 10);
            w.rate = int(u32(d.data() + pos + 12));
            w.bits = u16(d.data() + pos + 22);
        } else if (!std::memcmp(d.data() + pos, "data", 4)) {
            dataBytes = std::min<std::uint32_t>(size, std::uint32_t(d.size() - pos - 8));
            if (w.bits == 16 && w.channels > 0)
                for (std::size_t i = 0; i + 2 <= dataBytes; i += 2 * std::size_t(w.channels))
                    w.first.push_back(float(std::int16_t(u16(d.data() + pos + 8 + i))) / 32768.0f);
        }
        pos += 8 + size + (size & 1);
    }
    if (!w.rate || !w.channels || !w.bits) return std::nullopt;
    w.seconds = double(dataBytes) / (w.rate * w.channels * (w.bits / 8));
    return w;
}

// The roll-over series and single pictures with the size of the hot spot they are shown in.
struct Spot {
    const char* prefix;
    int frames;
    int x, y, w, h; // pixels on the main menu's picture
};
const Spot kSpots[] = {
    {"\\res\\costs\\costs", 12, 421, 7, 119, 105},   {"\\res\\where\\where", 12, 473, 158, 112, 105},
    {"\\res\\saver\\saver", 12, 418, 322, 109, 116}, {"\\res\\what\\what", 3, 114, 326, 106, 110},
    {"\\res\\game\\games", 23, 54, 159, 116, 103},   {"\\res\\jarg\\jargon", 23, 115, 6, 116, 107},
    {"\\res\\robotani\\qs", 12, 233, 140, 177, 37},
};
const Spot kSingles[] = {
    {"\\res\\robotani\\hilite.bmp", 0, 233, 61, 154, 48},
    {"\\res\\buts\\quitact.bmp", 0, 307, 429, 39, 40},
};

Bmp builtin(const char* name) {
    auto bytes = ui::builtinPictureBytes(name);
    auto b = decodeBmp(bytes.data(), bytes.size());
    return b ? *b : Bmp{};
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int g = 0;
    for (int s : {0, 8, 16})
        g = std::max(g, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    return g;
}

} // namespace

TEST(GeneratedMedia, EveryFileTheProgramNamesExistsAndLoads) {
    std::ifstream in(fs::path(ORVANTA_SOURCE_DIR) / "tests/assets/res-inventory.txt");
    ASSERT_TRUE(in) << "inventory missing";
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto p = resolve(line);
        ASSERT_TRUE(p) << line << " is missing";
        std::string ext = lower(p->extension().string());
        if (ext == ".bmp") {
            EXPECT_TRUE(loadBmp(line)) << line << " is not an 8-bit bitmap";
        } else if (ext == ".wav") {
            EXPECT_TRUE(loadWav(*p)) << line << " is not a PCM WAV";
        } else if (ext == ".exe") {
            EXPECT_EQ(access(p->c_str(), X_OK), 0) << line << " is not a program";
        }
        ++checked;
    }
    // Every file the program names, the numbered series expanded.
    EXPECT_EQ(checked, 306);
}

TEST(GeneratedMedia, RolloverPicturesHaveTheirHotSpotsSizeAndMatchTheMenuAtTheirEdges) {
    Bmp menu = builtin("mainmenu");
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 480);
    std::vector<std::pair<std::string, Spot>> pictures;
    for (auto& s : kSpots)
        for (int i = 1; i <= s.frames; ++i)
            pictures.emplace_back(s.prefix + std::to_string(i) + ".bmp", s);
    for (auto& s : kSingles)
        pictures.emplace_back(s.prefix, s);
    for (auto& [file, s] : pictures) {
        auto b = loadBmp(file);
        ASSERT_TRUE(b) << file;
        EXPECT_EQ(b->width, s.w) << file;
        EXPECT_EQ(b->height, s.h) << file;
        // The frame's top corners show the menu's own pixels there, so it sits seamlessly.
        for (int x : {0, s.w - 1})
            EXPECT_EQ(b->at(x, 0), menu.at(s.x + x, s.y)) << file << " corner " << x;
    }
}

TEST(GeneratedMedia, GamesTitleFramesShareOneSizeInsideTheStage) {
    std::optional<std::pair<int, int>> size;
    for (int n = 1; n <= 91; ++n) {
        auto b = loadBmp("\\res\\gameani\\gtits" + std::to_string(n) + ".bmp");
        ASSERT_TRUE(b) << n;
        if (!size) size = {b->width, b->height};
        EXPECT_EQ(std::make_pair(b->width, b->height), *size) << n;
    }
    // Shown at (165, 186) on the games page; the stage ellipse spans about 137..500 x 165..270.
    EXPECT_LE(165 + size->first, 500);
    EXPECT_LE(186 + size->second, 270);
}

TEST(GeneratedMedia, ScreenPicturesAreBuiltInFullSizePictures) {
    for (const char* name : {"Orvanta1", "splash", "mainmenu", "costs1", "whatsorvanta1", "wheregetorvanta",
                             "installscrnsaver", "gameslist", "jargon", "credits"}) {
        Bmp b = builtin(name);
        EXPECT_EQ(b.width, 640) << name;
        EXPECT_EQ(b.height, 480) << name;
    }
    for (const char* page : {"\\res\\menu\\jargn21.bmp", "\\res\\menu\\jargon.bmp"}) {
        auto b = loadBmp(page);
        ASSERT_TRUE(b) << page;
        EXPECT_EQ(b->width, 640);
        EXPECT_EQ(b->height, 480);
    }
    EXPECT_TRUE(ui::builtinPictureBytes("no such screen").empty());
    Bmp black = builtin("Orvanta1");
    EXPECT_TRUE(std::all_of(black.index.begin(), black.index.end(),
                            [&](std::uint8_t i) { return black.palette[i] == 0; }));
}

TEST(GeneratedMedia, SplashRobotStandsWhereTheMenusRobotStands) {
    Bmp splash = builtin("splash"), menu = builtin("mainmenu");
    ASSERT_EQ(splash.width, 640);
    ASSERT_EQ(menu.width, 640);
    // Points on the robot's head, yoke, chest, hips and feet; and the corners, black on the splash.
    int differing = 0, points = 0;
    for (int y = 100; y < 395; y += 3)
        for (int x = 250; x < 395; x += 3) {
            ++points;
            if (channelGap(splash.at(x, y), menu.at(x, y)) > 40) ++differing;
        }
    EXPECT_LT(differing, points / 50);
    EXPECT_EQ(splash.at(5, 5), 0u);
    EXPECT_EQ(splash.at(600, 300), 0u);
}

TEST(GeneratedMedia, SoundsLastAsLongAsTheScreensNeed) {
    struct Case {
        const char* file;
        double min, max;
    };
    for (const Case& c :
         {Case{"\\res\\wav\\start.wav", 45.0, 90.0}, Case{"\\res\\wav\\drone.wav", 4.8, 7.0},
          Case{"\\res\\wav\\star.wav", 0.5, 1.6}, Case{"\\res\\wav\\credwav.wav", 3.0, 5.0},
          Case{"\\res\\speech\\swg.wav", 2.0, 4.0},
          // The tutorial menu opens in 150 ms; a click holds a lesson while it sounds.
          Case{"\\res\\wav\\doorsht.wav", 0.15, 0.25}, Case{"\\res\\wav\\slicclik.wav", 0.05, 0.12},
          // Each set-up speech ends before the next one starts or its screen closes
          // (ticks of 250 ms): setupm 1 to 48, game1 48 to 58, okbutt 15 to 32.
          Case{"\\res\\speech\\setupm.wav", 3.0, 47 * 0.25}, Case{"\\res\\speech\\game1.wav", 0.8, 10 * 0.25},
          Case{"\\res\\speech\\okbutt.wav", 1.0, 17 * 0.25},
          // welcome 1 to 16, shows 16 to the accept click at 57, headline 1 to the OK click at
          // 30, nboard 1 to the board's close at 44.
          Case{"\\res\\speech\\welcome.wav", 1.0, 15 * 0.25},
          Case{"\\res\\speech\\shows.wav", 3.0, 41 * 0.25},
          Case{"\\res\\speech\\headline.wav", 2.0, 29 * 0.25},
          Case{"\\res\\speech\\nboard.wav", 3.0, 43 * 0.25},
          // whoare1 1 to 32, dialin from the load to 20; details 1 to 24, email 24 to 64,
          // cv 64 to 105, register 105 to 122.
          Case{"\\res\\speech\\whoare1.wav", 2.0, 31 * 0.25},
          Case{"\\res\\speech\\dialin.wav", 1.0, 20 * 0.25},
          Case{"\\res\\speech\\details.wav", 2.0, 23 * 0.25},
          Case{"\\res\\speech\\email.wav", 2.0, 40 * 0.25}, Case{"\\res\\speech\\cv.wav", 2.0, 41 * 0.25},
          Case{"\\res\\speech\\register.wav", 0.5, 17 * 0.25},
          // Friends: 1 to 8, 8 to 35, 35 to 48, 48 to the close at 65.
          Case{"\\res\\speech\\friends.wav", 0.6, 7 * 0.25},
          Case{"\\res\\speech\\logged.wav", 2.0, 27 * 0.25},
          Case{"\\res\\speech\\friendso.wav", 1.0, 13 * 0.25},
          Case{"\\res\\speech\\regular.wav", 1.5, 17 * 0.25},
          // News: 1 to 8, 8 to 22, 22 to 50, 50 to 78, 78 to the close at 110.
          Case{"\\res\\speech\\news.wav", 0.5, 7 * 0.25}, Case{"\\res\\speech\\service.wav", 1.0, 14 * 0.25},
          Case{"\\res\\speech\\info.wav", 2.0, 28 * 0.25}, Case{"\\res\\speech\\comps.wav", 2.0, 28 * 0.25},
          Case{"\\res\\speech\\butt2.wav", 2.0, 32 * 0.25},
          // Help: 1 to 47, 47 to the close at 100.
          Case{"\\res\\speech\\help.wav", 3.0, 46 * 0.25}, Case{"\\res\\speech\\web.wav", 3.0, 53 * 0.25}}) {
        auto p = resolve(c.file);
        ASSERT_TRUE(p) << c.file;
        auto w = loadWav(*p);
        ASSERT_TRUE(w) << c.file;
        EXPECT_EQ(w->bits, 16) << c.file;
        EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << c.file;
        EXPECT_GE(w->seconds, c.min) << c.file;
        EXPECT_LE(w->seconds, c.max) << c.file;
    }
}

TEST(GeneratedMedia, IntroIsASmallOldStyleAviWithPictureAndSound) {
    auto p = resolve("\\res\\video\\finalw.AVI");
    ASSERT_TRUE(p);
    auto d = readAll(*p);
    ASSERT_GT(d.size(), 12u);
    ASSERT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(d.begin() + 8, d.begin() + 12), "AVI ");
    // Walk the header list: avih, then one strl (strh + strf) per stream.
    auto find = [&](const char* tag, std::size_t from) {
        for (std::size_t i = from; i + 4 <= d.size(); ++i)
            if (!std::memcmp(d.data() + i, tag, 4)) return i;
        return d.size();
    };
    std::size_t avih = find("avih", 12);
    ASSERT_LT(avih + 40, d.size());
    double seconds = u32(d.data() + avih + 8) * 1e-6 * u32(d.data() + avih + 24);
    EXPECT_GE(seconds, 5.0);
    EXPECT_LE(seconds, 8.0);
    EXPECT_LE(u32(d.data() + avih + 40), 320u);
    EXPECT_LE(u32(d.data() + avih + 44), 240u);
    std::map<std::string, std::string> streams; // type -> handler or format
    for (std::size_t at = find("strh", avih); at < d.size(); at = find("strh", at + 4)) {
        std::string type(d.begin() + at + 8, d.begin() + at + 12);
        std::string handler(d.begin() + at + 12, d.begin() + at + 16);
        streams[type] = lower(handler);
        if (type == "auds") {
            std::size_t strf = find("strf", at);
            streams[type] =
                std::to_string(u16(d.data() + strf + 8)) + "/" + std::to_string(u16(d.data() + strf + 22));
        }
    }
    ASSERT_TRUE(streams.count("vids"));
    ASSERT_TRUE(streams.count("auds"));
    EXPECT_TRUE(streams["vids"] == "cram" || streams["vids"] == "msvc" || streams["vids"] == "cvid")
        << streams["vids"];
    EXPECT_EQ(streams["auds"], "1/16"); // PCM, 16 bits
}

namespace {
// The tutorial menu's lesson buttons in panel order: the top of each (pixels) and the number in
// its picture files (the fast start is 14, the others follow from 01).
const int kLessonTops[14] = {6, 42, 72, 102, 132, 162, 192, 222, 252, 282, 312, 342, 372, 402};
int lessonFileNumber(int n) {
    return n == 1 ? 14 : n - 1;
}

int luma(std::uint32_t c) {
    return (299 * int((c >> 16) & 255) + 587 * int((c >> 8) & 255) + 114 * int(c & 255)) / 1000;
}

// Where `b`, laid at (x, y) on the picture, has its strong left-to-right edges elsewhere than
// the picture (a caption's letters), allowing the one-pixel shift of a pushed-in caption.
int edgeMismatch(const Bmp& b, const Bmp& picture, int x, int y) {
    auto edge = [](const Bmp& m, int i, int j) {
        return std::abs(luma(m.at(i + 1, j)) - luma(m.at(i, j))) > 50;
    };
    int best = 1 << 30;
    for (int dx : {0, 1})
        for (int dy : {0, 1}) {
            int n = 0;
            for (int j = 1; j < b.height - 1; ++j)
                for (int i = 1; i < b.width - 2; ++i)
                    if (edge(b, i, j) != edge(picture, x + i - dx, y + j - dy)) ++n;
            best = std::min(best, n);
        }
    return best;
}

// How many pixels of `b` differ clearly from the picture at (x, y).
int differingPixels(const Bmp& b, const Bmp& picture, int x, int y) {
    int n = 0;
    for (int j = 0; j < b.height; ++j)
        for (int i = 0; i < b.width; ++i)
            if (channelGap(b.at(i, j), picture.at(x + i, y + j)) > 48) ++n;
    return n;
}

bool nearWhite(std::uint32_t c) {
    return channelGap(c, 0xFFFFFF) < 10;
}
} // namespace

TEST(GeneratedMedia, TutorialPicturesAreBuiltInAtTheirScreensSizes) {
    Bmp menu = builtin("TutorialMenu");
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 480);
    // The display area the lessons cover: black inside, a purple edge round it.
    for (auto [x, y] : {std::pair{123, 44}, {634, 44}, {123, 427}, {634, 427}})
        EXPECT_EQ(menu.at(x, y), 0u) << x << "," << y;
    for (auto [x, y] : {std::pair{122, 43}, {635, 428}})
        EXPECT_NE(menu.at(x, y), 0u) << x << "," << y;
    for (const char* name :
         {"setup", "setup2", "setup3", "setup4", "welcome", "welcome2", "News", "News3frm", "noticeboard",
          "noticeboard2frm", "whoare1", "whoare2", "whoare3", "whoare4", "yourdet", "yourdet2"}) {
        Bmp b = builtin(name);
        EXPECT_EQ(b.width, 512) << name;
        EXPECT_EQ(b.height, 384) << name;
    }
    // The fast start's set-up screens show the set-up lesson's pictures.
    auto same = [](const char* a, const char* b) {
        auto x = ui::builtinPictureBytes(a), y = ui::builtinPictureBytes(b);
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    };
    EXPECT_TRUE(same("setup", "setup3"));
    EXPECT_TRUE(same("setup2", "setup4"));
    EXPECT_TRUE(same("welcome", "welcome2"));
    EXPECT_TRUE(same("News", "News3frm"));
    EXPECT_TRUE(same("noticeboard", "noticeboard2frm"));
    EXPECT_FALSE(same("setup", "setup2"));
    EXPECT_TRUE(same("whoare1", "whoare3"));
    EXPECT_TRUE(same("whoare2", "whoare4"));
    EXPECT_TRUE(same("yourdet", "yourdet2"));
    EXPECT_FALSE(same("whoare1", "whoare2"));
    // The dial-in screens show connect1.bmp in place of their own picture: the same window.
    auto connect = loadBmp("\\res\\menu\\connect1.bmp");
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->width, 512);
    EXPECT_EQ(connect->height, 384);
    Bmp dialIn = builtin("whoare2");
    EXPECT_TRUE(connect->palette == dialIn.palette && connect->index == dialIn.index);
    // The friends, help and chat lessons start from the notice board.
    EXPECT_TRUE(same("scumbags", "noticeboard"));
    EXPECT_TRUE(same("Help1", "noticeboard"));
    EXPECT_TRUE(same("ChatArea", "noticeboard"));
}

TEST(GeneratedMedia, LessonButtonPicturesBelongToTheButtonTheyAreShownOver) {
    Bmp menu = builtin("TutorialMenu");
    ASSERT_EQ(menu.width, 640);
    for (int n = 1; n <= 14; ++n)
        for (const char* kind : {"rl", "dn"}) {
            char file[40];
            std::snprintf(file, sizeof file, "\\res\\buts\\tb%02d%s1.bmp", lessonFileNumber(n), kind);
            auto b = loadBmp(file);
            ASSERT_TRUE(b) << file;
            ASSERT_EQ(b->width, 113) << file;
            ASSERT_EQ(b->height, 27) << file;
            // It carries its own button's caption, no other's, in another state than the plain one.
            int best = 0, bestCount = 1 << 30;
            for (int k = 1; k <= 14; ++k) {
                int count = edgeMismatch(*b, menu, 0, kLessonTops[k - 1]);
                if (count < bestCount) best = k, bestCount = count;
            }
            EXPECT_EQ(best, n) << file;
            EXPECT_GT(differingPixels(*b, menu, 0, kLessonTops[n - 1]), 113 * 27 / 20)
                << file << " looks like the plain button";
            EXPECT_EQ(b->at(0, 0), menu.at(0, kLessonTops[n - 1])) << file;
            EXPECT_EQ(b->at(112, 26), menu.at(112, kLessonTops[n - 1] + 26)) << file;
        }
}

TEST(GeneratedMedia, FieldsAndListsLieWhiteUnderTheLessonLabels) {
    struct Place {
        const char* picture;
        const char* control;
        int x, y, w, h; // twips / 15
    };
    for (const Place& p :
         {Place{"setup", "Label4", 181, 98, 250, 14}, Place{"setup", "Label1", 180, 196, 55, 13},
          Place{"setup", "Label2", 246, 198, 189, 13}, Place{"setup", "Label3", 180, 230, 55, 13},
          Place{"setup", "Text3", 180, 294, 253, 19}, Place{"setup2", "Label6", 235, 65, 143, 14},
          Place{"setup2", "label1", 235, 78, 143, 69}, Place{"setup2", "Label4", 181, 177, 250, 80},
          Place{"setup2", "Label5", 183, 289, 142, 11}, Place{"whoare1", "Label1", 206, 151, 117, 14},
          Place{"yourdet", "Label1", 125, 70, 120, 13}, Place{"yourdet", "Label2", 269, 69, 121, 14},
          Place{"yourdet", "Label3", 126, 102, 120, 13}, Place{"yourdet", "Label4", 125, 135, 120, 13},
          Place{"yourdet", "Label6", 125, 173, 181, 13}, Place{"yourdet", "Label10", 330, 174, 60, 14},
          Place{"yourdet", "Label9", 126, 207, 120, 13}, Place{"yourdet", "Label8", 269, 206, 120, 13},
          Place{"yourdet", "Label7", 155, 238, 202, 39}}) {
        Bmp b = builtin(p.picture);
        ASSERT_EQ(b.width, 512);
        int dark = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x)
                if (!nearWhite(b.at(x, y))) ++dark;
        EXPECT_EQ(dark, 0) << p.picture << " " << p.control;
        // The field's or list's edge lies just left of the label.
        EXPECT_FALSE(nearWhite(b.at(p.x - 2, p.y + p.h / 2))) << p.picture << " " << p.control;
    }
}

namespace {
// A built-in screen picture by its screen's name, or a picture of the media folder by its path.
Bmp lessonPicture(const std::string& name) {
    if (name[0] != '\\') return builtin(name.c_str());
    auto b = loadBmp(name);
    return b ? *b : Bmp{};
}
} // namespace

TEST(GeneratedMedia, TargetsAreRedMarksOnThePieceOfPictureTheyCover) {
    struct Target {
        const char* file;
        const char* picture; // built in, or in the media folder
        int x, y;
        int w = 65, h = 65; // the target image's size
    };
    for (const Target& t :
         {Target{"\\res\\target\\tgame1.bmp", "setup", 70, 160},
          Target{"\\res\\target\\tadd1.bmp", "setup2", 153, 96},
          Target{"\\res\\target\\tok1.bmp", "setup2", 69, 273},
          Target{"\\res\\target\\taccept1.bmp", "welcome", 171, 299},
          Target{"\\res\\target\\tok21.bmp", "News", 257, 334, 64, 50},
          Target{"\\res\\target\\tnewu1.bmp", "whoare1", 274, 221},
          Target{"\\res\\target\\treg1.bmp", "yourdet", 189, 321, 65, 63},
          Target{"\\res\\target\\tcreate2.bmp", "noticeboard2", 249, 244},
          Target{"\\res\\target\\tchalle.bmp", "\\res\\menu\\locker21.bmp", 307, 276, 64, 64},
          Target{"\\res\\target\\tok31.bmp", "\\res\\menu\\newprop1.bmp", 208, 306, 64, 64},
          Target{"\\res\\target\\tovlogo1.bmp", "scumbags", 433, 294, 65, 65},
          Target{"\\res\\target\\tfriend2.bmp", "\\res\\menu\\notice21.bmp", 94, 0, 65, 65},
          Target{"\\res\\target\\tnews1.bmp", "\\res\\menu\\notice11.bmp", 41, 325, 65, 59},
          Target{"\\res\\target\\tcomps1.bmp", "\\res\\menu\\notice11.bmp", 91, 325, 65, 59},
          Target{"\\res\\target\\thelp1.bmp", "Help1", 406, 0, 64, 54}}) {
        auto b = loadBmp(t.file);
        ASSERT_TRUE(b) << t.file;
        ASSERT_EQ(b->width, t.w) << t.file;
        ASSERT_EQ(b->height, t.h) << t.file;
        Bmp under = lessonPicture(t.picture);
        ASSERT_GE(under.width, t.x + t.w) << t.picture;
        int red = 0;
        for (auto c : b->index) {
            std::uint32_t v = b->palette[c];
            if (((v >> 16) & 255) > 180 && ((v >> 8) & 255) < 80 && (v & 255) < 80) ++red;
        }
        EXPECT_GT(red, t.w * t.h / 12) << t.file;
        for (auto [x, y] : {std::pair{0, 0}, {t.w - 1, 0}, {0, t.h - 1}, {t.w - 1, t.h - 1}})
            EXPECT_EQ(b->at(x, y), under.at(t.x + x, t.y + y)) << t.file << " corner " << x << "," << y;
    }
}

TEST(GeneratedMedia, ListEntriesLieUnderTheLabelsThatCoverThem) {
    struct Cell {
        int x, y, w, h; // twips / 15
    };
    struct List {
        const char* picture; // built in, or in the media folder
        std::vector<Cell> labels;
        Cell rows; // the list's painted rows, from its left edge to its right
        int minInk;
    };
    // The notice board: Label1 .. Label8 and the fast start's Label9 over the time column.
    // The chat rooms: Label4, label1, Label2 and Label3, which the lesson hides from tick 132.
    for (const List& l :
         {List{"noticeboard",
               {{178, 135, 80, 13},
                {178, 146, 77, 11},
                {274, 135, 90, 13},
                {274, 146, 79, 15},
                {366, 135, 30, 24},
                {430, 135, 27, 12},
                {432, 147, 25, 11},
                {461, 135, 28, 11},
                {461, 147, 28, 14}},
               {177, 134, 314, 27},
               150},
          List{"\\res\\menu\\chatare1.bmp",
               {{165, 135, 63, 12}, {261, 135, 188, 12}, {162, 148, 97, 14}, {261, 148, 188, 16}},
               {161, 134, 289, 31},
               300}}) {
        Bmp b = lessonPicture(l.picture);
        ASSERT_EQ(b.width, 512) << l.picture;
        auto covered = [&](int x, int y) {
            for (const Cell& c : l.labels)
                if (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) return true;
            return false;
        };
        // White but where an entry is painted, and every entry lies under a label.
        int ink = 0, stray = 0;
        for (int y = l.rows.y; y < l.rows.y + l.rows.h; ++y)
            for (int x = l.rows.x; x < l.rows.x + l.rows.w; ++x)
                if (!nearWhite(b.at(x, y))) {
                    ++ink;
                    if (!covered(x, y)) ++stray;
                }
        EXPECT_GT(ink, l.minInk) << l.picture << ": the two rows are painted";
        EXPECT_EQ(stray, 0) << l.picture;
    }
    // Label9 covers both painted times.
    Bmp b = builtin("noticeboard");
    int times = 0;
    for (int y = 135; y < 159; ++y)
        for (int x = 366; x < 396; ++x)
            if (!nearWhite(b.at(x, y))) ++times;
    EXPECT_GT(times, 20);
}

TEST(GeneratedMedia, ChatAndOwnLockerPicturesFitTheirImagesAndLieWhiteUnderTheirLabels) {
    for (const char* name : {"LockerRm2", "ChatArea"}) {
        Bmp b = builtin(name);
        EXPECT_EQ(b.width, 512) << name;
        EXPECT_EQ(b.height, 384) << name;
    }
    struct Size {
        const char* file;
        int w, h; // the image's twips / 15
    };
    for (const Size& p :
         {Size{"\\res\\menu\\locker31.bmp", 253, 176}, Size{"\\res\\menu\\locker41.bmp", 98, 27},
          Size{"\\res\\menu\\chatare1.bmp", 512, 384}, Size{"\\res\\menu\\chatare2.bmp", 243, 228},
          Size{"\\res\\menu\\chatare3.bmp", 243, 228}, Size{"\\res\\target\\taccept.bmp", 65, 65},
          Size{"\\res\\target\\tstart1.bmp", 65, 65}}) {
        auto b = loadBmp(p.file);
        ASSERT_TRUE(b) << p.file;
        EXPECT_EQ(b->width, p.w) << p.file;
        EXPECT_EQ(b->height, p.h) << p.file;
    }
    // The lit start button sits seamlessly on the room's dimmed one.
    auto start = loadBmp("\\res\\menu\\locker41.bmp");
    Bmp room = builtin("LockerRm2");
    ASSERT_TRUE(start && room.width == 512);
    EXPECT_LT(channelGap(start->at(0, 0), room.at(288, 294)), 12);
    EXPECT_GT(differingPixels(*start, room, 288, 294), 98 * 27 / 10) << "the start button is lit";

    struct Place {
        const char* picture; // a built-in picture or a file
        const char* control;
        int x, y, w, h; // twips / 15
    };
    auto chatRooms = loadBmp("\\res\\menu\\chatare1.bmp");
    ASSERT_TRUE(chatRooms);
    for (const Place& p :
         {Place{"LockerRm2", "Label1", 202, 69, 98, 13}, Place{"LockerRm2", "Label2", 316, 69, 52, 14},
          Place{"LockerRm2", "Label3", 203, 82, 97, 14}, Place{"LockerRm2", "Label4", 316, 81, 52, 12},
          Place{"LockerRm2", "Label5", 158, 272, 241, 15}, Place{"LockerRm2", "Label6", 160, 145, 95, 114},
          Place{"LockerRm2", "Label7", 257, 145, 234, 115}}) {
        const Bmp& b = room;
        int dark = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x)
                if (!nearWhite(b.at(x, y))) ++dark;
        EXPECT_EQ(dark, 0) << p.picture << " " << p.control;
    }
    // The message box and the chat are fields with an edge just left of their labels.
    EXPECT_FALSE(nearWhite(room.at(156, 279)));
    EXPECT_FALSE(nearWhite(room.at(158, 200)));

    // The chat rooms replace the notice board in its frame: the status panel, the icons, the
    // logo and the search button stay where the board has them.
    Bmp board = builtin("noticeboard");
    ASSERT_EQ(board.width, 512);
    for (const Place& p :
         {Place{"", "status", 5, 3, 212, 32}, Place{"", "help and disconnect", 406, 0, 106, 46},
          Place{"", "offers, news and competitions", 0, 336, 144, 48}, Place{"", "logo", 443, 304, 46, 46},
          Place{"", "Search", 28, 253, 90, 19}}) {
        int moved = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x)
                if (chatRooms->at(x, y) != board.at(x, y)) ++moved;
        EXPECT_EQ(moved, 0) << p.control;
    }

    struct Target {
        const char* file;
        const char* picture; // under it, or empty for a target over a scene of several pictures
        int x, y, w, h;
    };
    auto createPanel = loadBmp("\\res\\menu\\chatare2.bmp");
    ASSERT_TRUE(createPanel);
    for (const Target& t : {Target{"\\res\\target\\tchata1.bmp", "ChatArea", 190, 275, 65, 65},
                            Target{"\\res\\target\\tcreate1.bmp", "chatare1", 253, 245, 67, 66},
                            Target{"\\res\\target\\tsearch1.bmp", "chatare1", 42, 233, 62, 59},
                            Target{"\\res\\target\\tok4.bmp", "chatare2", 206 - 163, 243 - 64, 55, 36},
                            Target{"\\res\\target\\taccept.bmp", "", 0, 0, 65, 65},
                            Target{"\\res\\target\\tstart1.bmp", "", 0, 0, 65, 65}}) {
        auto b = loadBmp(t.file);
        ASSERT_TRUE(b) << t.file;
        ASSERT_EQ(b->width, t.w) << t.file;
        ASSERT_EQ(b->height, t.h) << t.file;
        int red = 0;
        for (auto c : b->index) {
            std::uint32_t v = b->palette[c];
            if (((v >> 16) & 255) > 180 && ((v >> 8) & 255) < 80 && (v & 255) < 80) ++red;
        }
        EXPECT_GT(red, t.w * t.h / 14) << t.file;
        if (!*t.picture) continue;
        const std::string under = t.picture;
        Bmp own = under == "ChatArea" ? builtin("ChatArea") : Bmp{};
        const Bmp& pic = under == "ChatArea" ? own : under == "chatare1" ? *chatRooms : *createPanel;
        for (auto [x, y] : {std::pair{0, 0}, {t.w - 1, 0}, {0, t.h - 1}, {t.w - 1, t.h - 1}})
            EXPECT_EQ(b->at(x, y), pic.at(t.x + x, t.y + y)) << t.file << " corner " << x << "," << y;
    }

    // Each speech ends before the next one of its lesson starts or the screen closes.
    struct Speech {
        const char* file;
        int ticks;
    };
    for (const Speech& c :
         {Speech{"yrgame", 51}, Speech{"reject", 14}, Speech{"click", 23}, Speech{"rematch", 37},
          Speech{"chatp", 11}, Speech{"chatn", 32}, Speech{"rooms", 24}, Speech{"helpdesk", 40},
          Speech{"rooms2", 42}, Speech{"search", 30}}) {
        auto p = resolve(std::string("\\res\\speech\\") + c.file + ".wav");
        ASSERT_TRUE(p) << c.file;
        auto w = loadWav(*p);
        ASSERT_TRUE(w) << c.file;
        EXPECT_GE(w->seconds, 0.8) << c.file;
        EXPECT_LE(w->seconds, c.ticks * 0.25) << c.file;
    }
}

TEST(GeneratedMedia, ChooseLockerAndProposalPicturesShowTheirScreensUnderTheLabels) {
    for (const char* name : {"choose", "choose2", "noticeboard2", "lockerRm3", "\\res\\menu\\locker21.bmp",
                             "\\res\\menu\\locker1.bmp", "\\res\\menu\\newprop1.bmp"}) {
        Bmp b = lessonPicture(name);
        EXPECT_EQ(b.width, 512) << name;
        EXPECT_EQ(b.height, 384) << name;
    }
    auto same = [](const char* a, const char* b) {
        auto x = ui::builtinPictureBytes(a), y = ui::builtinPictureBytes(b);
        return !x.empty() && std::equal(x.begin(), x.end(), y.begin(), y.end());
    };
    EXPECT_TRUE(same("choose", "choose2"));
    EXPECT_TRUE(same("choose", "noticeboard")) << "the notice-board lesson's picture";
    EXPECT_TRUE(same("choose", "noticeboard2"));
    EXPECT_FALSE(same("choose", "lockerRm3"));

    // Each label (twips / 15) lies on white: a list row, a field or the chat; where the room
    // paints an entry under the label, only its corners are white.
    struct Place {
        const char* picture;
        const char* control;
        int x, y, w, h;
        bool whole; // an empty field: white throughout
    };
    for (const Place& p : {
             Place{"\\res\\menu\\locker21.bmp", "Label7", 205, 69, 92, 16, false},
             Place{"\\res\\menu\\locker21.bmp", "Label2", 316, 69, 54, 26, false},
             Place{"\\res\\menu\\locker21.bmp", "Label3", 205, 96, 96, 33, true},
             Place{"\\res\\menu\\locker21.bmp", "Label4", 316, 96, 54, 15, true},
             Place{"\\res\\menu\\locker21.bmp", "Label5", 161, 146, 95, 33, true},
             Place{"\\res\\menu\\locker21.bmp", "Label6", 257, 147, 229, 33, true},
             Place{"\\res\\menu\\locker21.bmp", "Label1", 160, 274, 239, 13, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label1", 36, 134, 99, 15, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label2", 162, 131, 213, 15, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label3", 37, 154, 93, 20, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label7", 395, 184, 30, 15, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label6", 449, 184, 30, 15, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label5", 395, 221, 30, 15, true},
             Place{"\\res\\menu\\newprop1.bmp", "Label4", 449, 224, 30, 15, true},
         }) {
        Bmp b = lessonPicture(p.picture);
        ASSERT_EQ(b.width, 512) << p.picture;
        int dark = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                const bool corner = (x == p.x || x == p.x + p.w - 1) && (y == p.y || y == p.y + p.h - 1);
                if ((p.whole || corner) && !nearWhite(b.at(x, y))) ++dark;
            }
        EXPECT_EQ(dark, 0) << p.picture << " " << p.control;
    }
    // choose's labels, narrower than the notice-board lesson's, still hide every painted entry
    // of the list's two rows but the times, which it leaves in view.
    struct Cell {
        int x, y, w, h;
    };
    const Cell chooseLabels[] = {{177, 135, 83, 11}, {273, 135, 92, 11}, {431, 135, 27, 11},
                                 {460, 135, 29, 11}, {177, 146, 83, 13}, {276, 146, 24, 13},
                                 {432, 146, 26, 11}, {460, 146, 26, 12}};
    Bmp board = lessonPicture("choose");
    int stray = 0;
    for (int y = 134; y < 161; ++y)
        for (int x = 177; x < 491; ++x) {
            if (x >= 364 && x < 428) continue; // the time column
            bool covered = false;
            for (const Cell& c : chooseLabels)
                covered = covered || (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h);
            if (!covered && !nearWhite(board.at(x, y))) ++stray;
        }
    EXPECT_EQ(stray, 0);

    // The third row of the players list is empty but for its icon, which the labels leave in view.
    Bmp room = lessonPicture("\\res\\menu\\locker21.bmp");
    int icon = 0;
    for (int y = 97; y < 107; ++y)
        for (int x = 303; x < 313; ++x)
            if (!nearWhite(room.at(x, y))) ++icon;
    EXPECT_GT(icon, 20);
}

TEST(GeneratedMedia, ChooseLockerAndProposalSpeechEndsBeforeTheNextSpeechOrItsClick) {
    struct Case {
        const char* file;
        int ticks; // 250 ms each, from its play to the next speech or the click it leads to
    };
    for (const Case& c : {Case{"\\res\\speech\\choose.wav", 63}, Case{"\\res\\speech\\locker2.wav", 45},
                          Case{"\\res\\speech\\join.wav", 17}, Case{"\\res\\speech\\!challen.wav", 112},
                          Case{"\\res\\speech\\make.wav", 25}, Case{"\\res\\speech\\create2.wav", 26},
                          Case{"\\res\\speech\\create3.wav", 37}}) {
        auto p = resolve(c.file);
        ASSERT_TRUE(p) << c.file;
        auto w = loadWav(*p);
        ASSERT_TRUE(w) << c.file;
        EXPECT_EQ(w->bits, 16) << c.file;
        EXPECT_GE(w->seconds, 1.0) << c.file;
        EXPECT_LE(w->seconds, c.ticks * 0.25) << c.file;
    }
}

// The friends, news and help lessons: the news lesson's pages are the notice board and the
// news page; each picture shown in an image has that image's size, and an overlay's edge
// shows the picture it lies on.
TEST(GeneratedMedia, BoardLessonPicturesFitTheirImages) {
    struct Picture {
        const char* file;
        int w, h;
        const char* under; // built in, or in the media folder
        int x, y;
    };
    for (auto [file, screen] :
         {std::pair{"\\res\\menu\\notice11.bmp", "noticeboard"}, {"\\res\\menu\\news1.bmp", "News"}}) {
        auto b = loadBmp(file);
        ASSERT_TRUE(b) << file;
        Bmp page = builtin(screen);
        ASSERT_EQ(b->width, page.width) << file;
        ASSERT_EQ(b->height, page.height) << file;
        EXPECT_EQ(differingPixels(*b, page, 0, 0), 0) << file << " is " << screen << "'s picture";
    }
    for (const Picture& p : {Picture{"\\res\\menu\\help1.bmp", 512, 384, "noticeboard", 0, 0},
                             Picture{"\\res\\menu\\notice21.bmp", 198, 83, "noticeboard", 300, 290},
                             Picture{"\\res\\menu\\notice31.bmp", 296, 250, "noticeboard", 134, 57},
                             Picture{"\\res\\menu\\help11.bmp", 69, 37, "\\res\\menu\\help1.bmp", 37, 78}}) {
        auto b = loadBmp(p.file);
        ASSERT_TRUE(b) << p.file;
        ASSERT_EQ(b->width, p.w) << p.file;
        ASSERT_EQ(b->height, p.h) << p.file;
        Bmp under = p.under[0] == '\\' ? loadBmp(p.under).value_or(Bmp{}) : builtin(p.under);
        ASSERT_GE(under.width, p.x + p.w) << p.under;
        EXPECT_GT(differingPixels(*b, under, p.x, p.y), p.w * p.h / 4)
            << p.file << " shows little of its own";
        if (p.w == 512) continue;
        // The pop-up menu has a palette of its own, the others share the picture's colours.
        const int gap = p.h == 83 ? 12 : 0;
        for (auto [x, y] : {std::pair{0, 0}, {p.w - 1, 0}, {0, p.h - 1}, {p.w - 1, p.h - 1}})
            EXPECT_LE(channelGap(b->at(x, y), under.at(p.x + x, p.y + y)), gap)
                << p.file << " corner " << x << "," << y;
    }
}

namespace {
int brightest(std::uint32_t c) {
    return std::max({int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)});
}

// The share of a stretch's energy that lies at `freq` (1 for a pure tone at that pitch).
double toneShare(const std::vector<float>& s, std::size_t from, std::size_t n, double freq, int rate) {
    const double k = 2 * std::cos(2 * 3.14159265358979 * freq / rate);
    double s1 = 0, s2 = 0, energy = 0;
    for (std::size_t i = from; i < from + n; ++i) {
        const double s0 = s[i] + k * s1 - s2;
        s2 = s1, s1 = s0;
        energy += double(s[i]) * s[i];
    }
    return energy > 1e-9 ? 2 * (s1 * s1 + s2 * s2 - k * s1 * s2) / (double(n) * energy) : 0.0;
}
} // namespace

TEST(GeneratedMedia, PageTitlesLieInsideTheSphere) {
    // Outside the sphere (centre 320, 248, radius 222) a page shows the darkened main menu, no
    // channel above 115; the gold letters of the title are far brighter.
    for (const char* name :
         {"costs1", "whatsorvanta1", "wheregetorvanta", "installscrnsaver", "gameslist", "jargon"}) {
        Bmp b = builtin(name);
        ASSERT_EQ(b.width, 640) << name;
        int outside = 0, title = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 640; ++x) {
                const double d = std::hypot(x + 0.5 - 320, y + 0.5 - 248);
                if (brightest(b.at(x, y)) <= 130) continue;
                if (d > 223) ++outside;
                if (d < 219 && y < 80) ++title;
            }
        EXPECT_EQ(outside, 0) << name << ": title pixels past the sphere's rim";
        EXPECT_GT(title, 1000) << name << ": the title is painted";
    }
}

TEST(GeneratedMedia, LockerRoomPromptStartsOnTheDarkDisc) {
    // The white prompt over the message box: the ground just left of its first letter is dark.
    for (const char* file : {"\\res\\menu\\locker21.bmp", "\\res\\menu\\locker1.bmp"}) {
        auto b = loadBmp(file);
        ASSERT_TRUE(b && b->width == 512) << file;
        int first = -1;
        for (int x = 140; x < 260 && first < 0; ++x)
            for (int y = 258; y < 272; ++y)
                if (nearWhite(b->at(x, y))) first = x;
        ASSERT_GT(first, 150) << file;
        int light = 0;
        for (int y = 258; y < 272; ++y)
            for (int x : {first - 3, first - 2})
                if (luma(b->at(x, y)) > 100) ++light;
        EXPECT_EQ(light, 0) << file << ": the prompt starts at x " << first << " on light ground";
    }
}

TEST(GeneratedMedia, EveryClientScreenShowsOneServerDate) {
    // The date part of the status panel's server-time box (the time before it differs).
    Bmp welcome = builtin("welcome");
    ASSERT_EQ(welcome.width, 512);
    for (const char* picture :
         {"yourdet", "News", "noticeboard", "LockerRm2", "lockerRm3", "\\res\\menu\\newprop1.bmp",
          "\\res\\menu\\locker1.bmp", "\\res\\menu\\chatare1.bmp", "\\res\\menu\\notice11.bmp"}) {
        Bmp b = lessonPicture(picture);
        ASSERT_EQ(b.width, 512) << picture;
        int differing = 0;
        for (int y = 17; y < 30; ++y)
            for (int x = 100; x < 140; ++x)
                if (channelGap(b.at(x, y), welcome.at(x, y)) > 40) ++differing;
        EXPECT_EQ(differing, 0) << picture;
    }
}

TEST(GeneratedMedia, QuitButtonIsTheQDiscOnBothMenusAndWhenLit) {
    struct Button {
        const char* picture; // built in, or in the media folder
        int x, y;            // its top-left corner there
    };
    double plainLuma = 0, litLuma = 0;
    for (const Button& q : {Button{"mainmenu", 307, 429}, Button{"TutorialMenu", 597, 435},
                            Button{"\\res\\buts\\quitact.bmp", 0, 0}}) {
        Bmp b = lessonPicture(q.picture);
        ASSERT_GE(b.width, q.x + 37) << q.picture;
        // Inside the ring: a purple disc with a white letter on it.
        int disc = 0, purple = 0, white = 0, sum = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 37; ++x) {
                if (std::hypot(x + 0.5 - 19.5, y + 0.5 - 20) > 11) continue;
                const std::uint32_t c = b.at(q.x + x, q.y + y);
                const int r = int(c >> 16 & 255), g = int(c >> 8 & 255), bl = int(c & 255);
                ++disc, sum += luma(c);
                if (std::min({r, g, bl}) > 215)
                    ++white;
                else if (bl > r + 20 && bl > g + 40)
                    ++purple;
            }
        EXPECT_GT(purple, disc * 7 / 10) << q.picture;
        EXPECT_GT(white, disc / 10) << q.picture << ": the Q";
        (q.x ? plainLuma : litLuma) = double(sum) / disc;
    }
    EXPECT_GT(litLuma, plainLuma + 20) << "the lit disc is brighter";
}

TEST(GeneratedMedia, DialInSoundDialsAndConnectsBeforeItsScreenCloses) {
    auto p = resolve("\\res\\speech\\dialin.wav");
    ASSERT_TRUE(p);
    auto w = loadWav(*p);
    ASSERT_TRUE(w && !w->first.empty());
    // Started by the load, closed with the screen at tick 20 of 250 ms.
    EXPECT_LE(w->seconds, 19 * 0.25);
    // The line's answer tone: 0.4 s or more of tenths of a second whose energy lies at 2100 Hz,
    // which no stretch of speech has.
    const std::size_t n = std::size_t(w->rate / 10);
    int run = 0, longest = 0;
    for (std::size_t at = 0; at + n <= w->first.size(); at += n) {
        run = toneShare(w->first, at, n, 2100, w->rate) > 0.6 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 4);
}
