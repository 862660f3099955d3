#pragma once

#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/particle_system.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// Collects a frame's soft-edged flat shapes, which are shadows and streaks, and draws them with one call.
class BlobPainter {
public:
    BlobPainter();

    void Clear() { vertices_.clear(); }
    /// The caster's shadow, as far as it lies on the top of that piece of ground.
    void AddShadow(const Bounds& caster, const Bounds& ground);
    /// A dot that faces the eye, drawn out along its motion to `stretch` times its width.
    void AddStreak(const ParticleSystem::Particle& particle, float stretch, Vec3 eye);
    void Paint(const Viewpoint& view);

private:
    /// As `blob.vert` reads it. `offset` from the centre and `core`, the half size of the part that does not
    /// fade, are measured in widths of the fading rim.
    struct BlobVertex {
        Vec3 position;
        Vec2 offset;
        Vec2 core;
        Color color;
    };

    /// The part between the offsets `from` and `to` of a blob, whose rim is as wide as the two axes are long.
    void Add(Vec3 center, Vec3 axisX, Vec3 axisY, Vec2 from, Vec2 to, Vec2 core, Color color);

    gl::Program program_ = WorldProgram("blob");
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<BlobVertex> vertices_;
};

}  // namespace engine
