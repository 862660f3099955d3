#pragma once

#include <sstream>

#include "playtest/script.h"
#include "support/engine_test.h"

namespace support {

inline constexpr const char* kNoFullScreenAds = R"({"noFill": ["appOpen", "interstitial"]})";

/// Expects every step to pass.
inline void Play(playtest::Driver& driver, const std::string& steps) {
    std::istringstream script(steps);
    std::ostringstream output;
    EXPECT_TRUE(playtest::RunScript(driver, script, output)) << steps;
}

}  // namespace support
