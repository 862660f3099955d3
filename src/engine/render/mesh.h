#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// From the top left of the material's texture. With a negative x, the texture is left off.
    Vec2 uv{0};
    /// Multiplies the material's colour.
    Color color{1};
};

/// Triangles. A mesh is built once and then shared, never changed. Light and haze are worked out at its
/// vertices, so no triangle should reach far into the distance.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};
using MeshRef = std::shared_ptr<const Mesh>;

struct Material {
    /// An alpha below 1 makes the surface see-through.
    Color color{1};
    Sprite texture;
    /// How strong the highlight is, from 0 to 1.
    float gloss = 0.3f;
    bool lit = true;
};
using MaterialRef = std::shared_ptr<const Material>;

}  // namespace engine
