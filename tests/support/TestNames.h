#pragma once
// Readable names for parameterised tests: a display by its size, a main-menu hot spot by
// its image.

#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

inline std::string displayName(platform::Point display) {
    return std::to_string(display.x) + "x" + std::to_string(display.y);
}

inline std::string imageName(const ::testing::TestParamInfo<int>& info) {
    return "Image" + std::to_string(info.param);
}

} // namespace testing_support
