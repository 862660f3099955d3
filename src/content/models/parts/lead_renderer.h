#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace content::models {

/// The one renderer that the rules know of a model with several parts. Switching it switches them too.
class LeadRenderer : public engine::MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// On while this is on.
    std::vector<engine::Ref<engine::Component>> followers;
    /// On while this is off.
    std::vector<engine::Ref<engine::Component>> remains;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchParts();
};

}  // namespace content::models
