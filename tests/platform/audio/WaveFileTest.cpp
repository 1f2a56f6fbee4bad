#include "platform/audio/WaveFile.h"

#include "platform/Report.h"
#include "platform/mci/MciFiles.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace platform;

namespace {

// A 16-bit mono wave of 300 ms at 22050 Hz (13230 bytes of data), its data cut or its
// header changed as each case says.
TEST(WaveFile, TellsAFileCutShortFromAWholeOne) {
    struct Case {
        const char* name;
        std::size_t keepDataBytes; // of the 13230 written, zeros past them
        std::uint32_t declaredExtra;
        bool cutShort;
        Millis length;
    };
    const Case cases[] = {
        {"whole", 13230, 0, false, 300},
        {"cut in half", 6615, 0, true, 149},
        {"header only", 0, 0, true, 0},
        {"header claims 2 s more", 13230, 88200, true, 300},
        {"cut inside the last sample", 13229, 0, true, 299},
        {"an odd byte after the last sample", 13231, 1, false, 300},
        {"no length known to the writer", 13230, 0xFFFFFFFFu - 13230, true, 300},
    };
    mci_test::MediaFolder folder;
    for (const Case& c : cases) {
        std::string whole = mci_test::waveBytes(300, 22050, c.declaredExtra);
        whole.resize(44 + std::max<std::size_t>(13230, c.keepDataBytes), '\0');
        const auto file = folder.root() / "res/wav/case.wav";
        mci_test::writeFile(file, whole.substr(0, 44 + c.keepDataBytes));
        std::string error;
        auto info = readWaveInfo(file, &error);
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_EQ(info->cutShort(), c.cutShort) << c.name;
        EXPECT_EQ(info->length(), c.length) << c.name;

        std::ostringstream out;
        Report report(out);
        reportIfCutShort(&report, file, *info);
        reportIfCutShort(&report, file, *info);
        const std::string lines = out.str();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), c.cutShort ? 1 : 0)
            << c.name << ": " << lines;
        if (c.cutShort) {
            EXPECT_NE(lines.find(file.string() + " is cut short"), std::string::npos) << lines;
        }
    }
}

} // namespace
