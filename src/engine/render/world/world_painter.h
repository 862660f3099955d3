#pragma once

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
    /// blending off.
    void Paint(const Camera& camera, glm::ivec2 size, Vec2 rows);
    /// Paints one of everything, which makes the driver build all that it will need.
    void WarmUp(glm::ivec2 size);

private:
    void Clear();
    void GatherMeshes(const Viewpoint& view);
    void GatherParticles(const ParticleSystem& system, const Viewpoint& view);
    void PaintLabels(const Viewpoint& view);
    void PaintGathered(const Viewpoint& view, glm::ivec2 size, Vec2 rows);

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
};

}  // namespace engine
