#pragma once

#include <optional>
#include <vector>

#include "engine/render/world/blob_painter.h"
#include "engine/render/world/label_painter.h"
#include "engine/render/world/mesh_painter.h"
#include "engine/render/world/particle_meshes.h"
#include "engine/render/world/world_picture.h"

namespace engine {

/// Draws all that a camera sees.
class WorldPainter {
public:
    WorldPainter();

    /// Fills the bound framebuffer in the rows from the top given, and leaves depth testing, culling and
    /// blending off. Behind a still screen (`mayKeep`), it shows its last picture again for a few frames
    /// while the camera stands and nothing flies.
    void Paint(const Camera& camera, glm::ivec2 size, Vec2 rows, bool mayKeep = false);
    /// Paints one of everything, which makes the driver build all that it will need.
    void WarmUp(glm::ivec2 size);

private:
    /// What the kept picture was drawn for.
    struct Kept {
        long frame;
        glm::ivec2 size;
        Vec2 rows;
        Mat4 worldToClip;
        Vec3 eye;
    };

    bool IsKeptFor(const Viewpoint& view, glm::ivec2 size, Vec2 rows) const;
    void Clear();
    void GatherMeshes(const Viewpoint& view);
    void GatherParticles(const ParticleSystem& system, const Viewpoint& view);
    void PaintLabels(const Viewpoint& view);
    void PaintGathered(const Viewpoint& view, glm::ivec2 size, Vec2 rows, bool keep = false);

    WorldPicture picture_;
    MeshPainter meshes_;
    BlobPainter shadows_;
    BlobPainter streaks_;
    LabelPainter labels_;
    MeshRef chunk_ = MakeChunkMesh();
    MeshRef confetti_ = MakeConfettiMesh();
    MeshRef spark_ = MakeSparkMesh();
    std::vector<Bounds> casters_;
    std::vector<Bounds> grounds_;
    std::optional<Kept> kept_;
};

}  // namespace engine
