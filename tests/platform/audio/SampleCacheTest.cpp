#include "platform/audio/SampleCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

using platform::SampleCache;
namespace fs = std::filesystem;

namespace {

class SampleCacheTest : public ::testing::Test {
protected:
    SampleCacheTest() {
        dir = fs::temp_directory_path() / ("orvanta cache " + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    ~SampleCacheTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path file(const std::string& name, std::size_t bytes) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
        return p;
    }

    // Loads as many samples as the file has bytes, counting the loads per file name.
    std::shared_ptr<const SampleCache::Samples> get(SampleCache& cache, const fs::path& p) {
        return cache.get(
            p,
            [this](const fs::path& f, std::string*) {
                ++loads[f.filename().string()];
                return std::make_shared<const SampleCache::Samples>(fs::file_size(f));
            },
            nullptr);
    }

    fs::path dir;
    std::map<std::string, int> loads;
};

TEST_F(SampleCacheTest, AReopenSharesTheSamplesUntilTheFileChanges) {
    SampleCache cache(1000);
    const fs::path a = file("a.wav", 100);
    auto first = get(cache, a);
    auto second = get(cache, dir / "." / "a.wav"); // the same real path
    EXPECT_EQ(first, second);
    first.reset();
    second.reset();
    EXPECT_EQ(get(cache, a)->size(), 100u);
    EXPECT_EQ(loads["a.wav"], 1);

    file("a.wav", 120);
    EXPECT_EQ(get(cache, a)->size(), 120u);
    EXPECT_EQ(loads["a.wav"], 2);
    EXPECT_EQ(cache.size(), 1u);
}

// The guide trims once a sound lets go of its samples; the test does the same.
TEST_F(SampleCacheTest, UnusedEntriesAreKeptUpToTheBudgetMostRecentFirst) {
    SampleCache cache(150);
    const fs::path a = file("a.wav", 100), b = file("b.wav", 100), c = file("c.wav", 100);
    auto held = get(cache, a); // in use: never dropped, not counted in the budget
    get(cache, b);
    get(cache, c);
    cache.trim(); // b and c unused: only the more recent, c, fits
    EXPECT_EQ(cache.idleBytes(), 100u);
    EXPECT_EQ(cache.size(), 2u);

    get(cache, a);
    get(cache, c);
    get(cache, b);
    cache.trim();
    EXPECT_EQ(loads["a.wav"], 1);
    EXPECT_EQ(loads["c.wav"], 1);
    EXPECT_EQ(loads["b.wav"], 2);

    held.reset();
    cache.trim(); // a is unused now and less recent than b
    get(cache, b);
    get(cache, a);
    EXPECT_EQ(loads["b.wav"], 2);
    EXPECT_EQ(loads["a.wav"], 2);
}

TEST_F(SampleCacheTest, AFailedLoadIsNotKept) {
    SampleCache cache(1000);
    const fs::path a = file("a.wav", 10);
    std::string error;
    auto none = cache.get(
        a,
        [](const fs::path&, std::string* why) {
            *why = "not a wave file";
            return std::shared_ptr<const SampleCache::Samples>();
        },
        &error);
    EXPECT_FALSE(none);
    EXPECT_EQ(error, "not a wave file");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(get(cache, a));
}

} // namespace
