#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace platform;

// The real back end on SDL's dummy video driver: it opens, draws and polls without a
// window system. The window system itself is exercised end to end under Xvfb.
TEST(SdlBackendDummy, OpensDrawsAndPolls) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto backend = SdlBackend::create(&error);
    ASSERT_TRUE(backend) << error;
    Point size = backend->size();
    ASSERT_GT(size.x, 0);
    ASSERT_GT(size.y, 0);
    Bitmap frame(size.x, size.y, 0xFF336699);
    backend->present(frame, {{0, 0, size.x, size.y}, {-10, -10, 20, 20}, {size.x - 5, 0, 50, 50}});
    Bitmap small(10, 10);
    backend->present(small, {{0, 0, size.x, size.y}});
    backend->setCursor(11);
    backend->setCursor(1);
    backend->waitForInput(0);
    std::vector<RawInput> input;
    backend->pollInput(input);
    for (const RawInput& in : input)
        EXPECT_EQ(in.kind, InputKind::Expose);
    backend.reset();

    // The video subsystem is started and stopped with each back end.
    backend = SdlBackend::create(&error);
    EXPECT_TRUE(backend) << error;
}

TEST(SdlBackendDummy, NoDisplayIsAClearError) {
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::string savedDriver = driver ? driver : "";
    ::unsetenv("DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    auto backend = SdlBackend::create(&error);
    EXPECT_FALSE(backend);
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    if (display) ::setenv("DISPLAY", saved.c_str(), 1);
    if (driver)
        ::setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
}

} // namespace
