#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/listed.h"

namespace engine {

/// Draws a mesh at its object's pose; `SetEnabled` shows and hides it. Without a material it is plain white.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRef mesh;
    MaterialRef material;
    /// Lays a soft contact shadow on the ground beneath it, for as long as it shows.
    bool castsShadow = false;

    explicit MeshRenderer(MeshRef shape = nullptr, MaterialRef look = nullptr)
        : mesh(std::move(shape)), material(std::move(look)) {}

    Bounds WorldBounds() const;
};

}  // namespace engine
