#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/listed.h"

namespace engine {

/// Motion that is only drawn. It follows the game clock, moves no collider and no child, and costs the
/// simulation nothing.
struct IdleMotion {
    /// Degrees a second about the object's own axes.
    Vec3 spin{0};
    /// How far it floats above and below its place, in world units.
    float bobHeight = 0;
    float bobsPerSecond = 0.6f;
    /// Ripples the mesh along its z, like cloth on a pole at x = 0: by this much for each unit of x.
    float wave = 0;
};

/// Draws a mesh at its object's pose; `SetEnabled` shows and hides it. Without a material it is plain white.
/// Renderers that share a mesh, or have small ones, are drawn together, whatever their colours. Faces are
/// seen from the front only.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRef mesh;
    MaterialRef material;
    /// Lays a soft contact shadow on the ground beneath it, for as long as it shows.
    bool castsShadow = false;
    /// Makes the top of its bounds a piece of ground. Shadows lie on such pieces and nowhere else.
    bool catchesShadows = false;
    /// Drawn after the rest of the world and over it, however near the rest is: for what must always be
    /// seen. It is then neither blended nor tinted.
    bool drawnOver = false;
    IdleMotion motion;

    explicit MeshRenderer(MeshRef shape = nullptr, MaterialRef look = nullptr)
        : mesh(std::move(shape)), material(std::move(look)) {}

    Bounds WorldBounds() const;
    /// The object's world matrix with the spin and the bob at that game time.
    Mat4 DrawnMatrix(double time) const;
};

}  // namespace engine
