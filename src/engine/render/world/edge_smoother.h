#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gl/objects.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// Catches what is drawn between `Begin` and `End`, with a depth buffer, and hands it on to the framebuffer
/// that was bound before, over the sky, and with its stairs softened where colours meet. That costs one pass
/// over the picture; multisampling cost a software driver about three times as much in every pass.
class EdgeSmoother {
public:
    /// What is drawn must be premultiplied by its cover, which blending keeps in the alpha channel.
    void Begin(glm::ivec2 size);
    void End(const Viewpoint& view);

private:
    gl::Program program_ = WorldProgram("smooth");
    gl::VertexArray noVertices_;
    glm::ivec2 size_{0};
    std::optional<gl::Framebuffer> target_;
    GLint destination_ = 0;
};

}  // namespace engine
