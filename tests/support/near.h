#pragma once

#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace support {

/// Matches a vector within `tolerance` of the expected one on every axis.
inline auto IsNear(engine::Vec3 expected, float tolerance = 0.001f) {
    const auto axes = [](engine::Vec3 vector) { return std::vector{vector.x, vector.y, vector.z}; };
    return testing::ResultOf(axes, testing::Pointwise(testing::FloatNear(tolerance), axes(expected)));
}

}  // namespace support
