#pragma once

#include <glm/ext/vector_int3.hpp>
#include <vector>

#include "engine/mesh/shape.h"

namespace engine {

/// A convex solid, given about its own middle.
struct Shard {
    /// Where its middle lies in the whole.
    Vec3 center{0};
    Shape shape;
    std::vector<Vec3> corners;
};

/// Cuts a box round the origin into uneven shards that fill it, so many along each axis. One seed always
/// gives the same cut.
std::vector<Shard> Shatter(Vec3 size, glm::ivec3 counts, unsigned seed);

}  // namespace engine
