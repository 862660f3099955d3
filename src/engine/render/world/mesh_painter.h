#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/render/world/gpu_cache.h"
#include "engine/render/world/merged_mesh.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// Collects a frame's meshes, and draws all that share a mesh and a texture with one call. Small meshes, such
/// as shards, which are all different, are merged into one.
class MeshPainter {
public:
    MeshPainter();

    void Clear();
    /// The mesh and the material must stay where they are until the frame is painted.
    void Add(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth,
             Color tint = kWhite, float wave = 0);

    /// Drawn last and over everything else, as a solid.
    void AddOver(const MeshRef& mesh, const Material& material, const Mat4& matrix);

    void PaintSolid(const Viewpoint& view, double time);
    /// Farthest first, as blending needs.
    void PaintSeeThrough(const Viewpoint& view, double time);
    /// Leaves depth testing and writing as they were, which should be on.
    void PaintOver(const Viewpoint& view, double time);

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
        /// Null for none.
        const Sprite* texture;
        const MeshRef* mesh;
        bool isMerged;
        float depth;
        Instance instance;

        /// Items that agree in this are drawn with one call.
        auto Kind() const {
            return isMerged
                       ? std::tuple{texture, static_cast<const Mesh*>(nullptr), instance.gloss, instance.lit}
                       : std::tuple{texture, mesh->get(), 0.0f, 0.0f};
        }
    };

    struct Call {
        const Item* item;
        std::size_t firstInstance;
        std::size_t instances;
        std::size_t firstIndex;
        std::size_t indices;
    };

    static Item MakeItem(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth,
                         Color tint, float wave);
    /// Hands the driver what it has so far each time another of that many parts of the triangles is sent.
    void Paint(std::span<const Item> items, const Viewpoint& view, double time, int handOvers = 1);
    /// Fills the buffers, and lists the calls that draw from them.
    void Plan(std::span<const Item> items);

    gl::Program plain_ = WorldProgram("mesh");
    gl::Program textured_ = WorldProgram("mesh", "#define TEXTURED");
    GpuCache cache_;
    MergedMesh merged_;
    gl::Buffer instanceBuffer_;
    std::vector<Item> solid_;
    std::vector<Item> seeThrough_;
    std::vector<Item> over_;
    std::vector<Instance> instances_;
    std::vector<Call> calls_;
};

}  // namespace engine
