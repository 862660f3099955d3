#pragma once

#include <span>
#include <vector>

#include "engine/render/world/gpu_cache.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// Collects a frame's meshes, and draws all that share a mesh and a texture with one call.
class MeshPainter {
public:
    MeshPainter();

    void Clear();
    /// The mesh and the material must stay where they are until the frame is painted.
    void Add(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth, Color tint = kWhite,
             float wave = 0);

    /// Nearest first, so that hidden pixels are not shaded.
    void PaintSolid(const Viewpoint& view, double time);
    /// Farthest first, as blending needs.
    void PaintSeeThrough(const Viewpoint& view, double time);

private:
    /// As `mesh.vert` reads it.
    struct Instance {
        glm::mat4x3 matrix;
        Color color;
        float gloss;
        float lit;
        float wave;
    };

    struct Item {
        const MeshRef* mesh;
        /// Null for none.
        const Sprite* texture;
        float depth;
        Instance instance;

        bool DrawsWith(const Item& other) const;
    };

    void Paint(std::span<const Item> items, const Viewpoint& view, double time);

    gl::Program plain_ = WorldProgram("mesh");
    gl::Program textured_ = WorldProgram("mesh", "#define TEXTURED");
    GpuCache cache_;
    gl::Buffer instanceBuffer_;
    std::vector<Item> solid_;
    std::vector<Item> seeThrough_;
    std::vector<Instance> instances_;
};

}  // namespace engine
