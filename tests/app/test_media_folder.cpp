// Every screen that exists, run against the generated media folder, finds every file it
// names: no line about a missing or unreadable picture or sound. A program folder whose
// name holds a quote works the same; a missing file says so once however often it is
// used, and a missing media folder says so once for all its files.

#include "support/Harness.h"
#include "support/ProgramFolder.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

#include <sstream>

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::ProgramFolder;
using testing_support::reportLines;

namespace {

bool played(const Harness& h, std::string_view file) {
    for (const auto& e : h.audio.log)
        if (e.what == "play" && e.file == file) return true;
    return false;
}

} // namespace

TEST(MediaFolder, EveryScreenFindsEveryFileItNames) {
    ::testing::internal::CaptureStderr();
    {
        Harness h;
        auto walk = testing_support::tourEverything(h);
        EXPECT_TRUE(walk.mainMenuAtEnd);
        EXPECT_TRUE(walk.stuck.empty()) << walk.stuck.front();
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reportLines(err), std::vector<std::string>{}) << err;
}

TEST(MediaFolder, AProgramFolderWithAQuoteInItsNameWorksLikeAnyOther) {
    ProgramFolder folder("x-quote \"folder");
    ::testing::internal::CaptureStderr();
    {
        Harness h(HarnessOptions{{1024, 768}, folder.path()});
        auto walk = testing_support::tourEverything(h);
        EXPECT_TRUE(walk.stuck.empty()) << walk.stuck.front();
        EXPECT_EQ(h.commands[0].result, 0u) << h.commands[0].text; // the intro video opens
        EXPECT_TRUE(played(h, "swg.wav"));
        EXPECT_TRUE(played(h, "start.wav"));
        EXPECT_TRUE(played(h, "slicclik.wav"));
        EXPECT_NE(h.screens->mainmenu.CostsPics.frames[1], nullptr);
        EXPECT_TRUE(h.backend.messages().empty());
        // Every command that names a file, the lessons' speech among them, found it (an open
        // under a name still held fails in any folder).
        std::size_t quoted = 0;
        for (const auto& c : h.commands) {
            if (c.text.find("x-quote \"\"folder") == std::string::npos) continue;
            ++quoted;
            EXPECT_TRUE(c.result == 0 || c.result == platform::mcierr::AliasInUse)
                << c.result << " " << c.text;
        }
        EXPECT_GT(quoted, 50u);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reportLines(err), std::vector<std::string>{}) << err;
}

TEST(MediaFolder, AMissingClickSoundShowsItsBoxAtEveryClickAndOneLine) {
    ProgramFolder folder;
    folder.remove("res/wav/slicclik.wav");
    Harness h(HarnessOptions{{1024, 768}, folder.path()});
    ::testing::internal::CaptureStderr();
    for (int click = 0; click < 36; ++click)
        h.screens->initial.PlayClick();
    const std::vector<std::string> lines = reportLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(h.backend.messages().size(), 36u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "orvanta: media file not found: " + folder.path() + "/res/wav/slicclik.wav");
}

TEST(MediaFolder, AMissingMediaFolderIsOneLineForTheWholeRun) {
    ProgramFolder folder;
    std::filesystem::remove_all(std::filesystem::path(folder.path()) / "res");
    ::testing::internal::CaptureStderr();
    std::size_t boxes = 0;
    {
        Harness h(HarnessOptions{{1024, 768}, folder.path()});
        auto walk = testing_support::tourEverything(h);
        EXPECT_TRUE(walk.mainMenuAtEnd);
        EXPECT_TRUE(walk.stuck.empty()) << walk.stuck.front();
        boxes = h.backend.messages().size();
    }
    const std::vector<std::string> lines = reportLines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "orvanta: the media folder " + folder.path() + "/res is missing: no pictures, sounds or video");
    EXPECT_GT(boxes, 0u); // the clicks still show their box
}
