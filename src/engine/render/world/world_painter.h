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
    /// blending off.
    void Paint(const Camera& camera, glm::ivec2 size, Vec2 rows);
    /// The same behind a still screen, into a framebuffer kept upside down that holds the last frame, and
    /// answers whether it did. For a few frames while the camera stands and nothing flies, it does not, and
    /// its last picture may be shown again with `ShowKept`; for more where the world `shows` through the UI
    /// only in part, from 0 to 1.
    bool PaintStill(const Camera& camera, glm::ivec2 size, Vec2 rows, float shows);
    /// Those pixels of it, into a framebuffer kept upside down.
    void ShowKept(const gl::PixelRect& pixels) const { picture_.ShowKept(pixels); }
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

    bool IsKeptFor(const Viewpoint& view, glm::ivec2 size, Vec2 rows, long frames) const;
    void Clear();
    void GatherMeshes(const Viewpoint& view);
    void GatherParticles(const ParticleSystem& system, const Viewpoint& view);
    void PaintLabels(const Viewpoint& view);
    void PaintAnew(const Viewpoint& view, glm::ivec2 size, Vec2 rows, bool keep, bool upsideDown);
    void PaintGathered(const Viewpoint& view, glm::ivec2 size, Vec2 rows, bool keep = false,
                       bool upsideDown = false);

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
