#pragma once

#include <sstream>

#include "playtest/script.h"
#include "support/services_test.h"

namespace support {

/// Expects every step to pass.
inline void Play(playtest::Driver& driver, const std::string& steps) {
    std::istringstream script(steps);
    std::ostringstream output;
    EXPECT_TRUE(playtest::RunScript(driver, script, output)) << steps;
}

}  // namespace support
