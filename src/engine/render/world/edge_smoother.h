#pragma once

#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Catches what is drawn between `Begin` and `End`, with a depth buffer, and hands it on with smooth edges to the
/// framebuffer that was bound before.
class EdgeSmoother {
public:
    /// Unless it multisamples, it finds the edges in the finished picture and blurs along them.
    explicit EdgeSmoother(bool multisample);

    void Begin(glm::ivec2 size);
    void End();

private:
    struct Targets {
        Targets(glm::ivec2 targetSize, bool multisample);

        glm::ivec2 size;
        gl::Texture picture;
        gl::Framebuffer plain;
        std::optional<gl::Framebuffer> multisampled;
    };

    bool multisample_;
    gl::Program program_;
    gl::VertexArray noVertices_;
    std::optional<Targets> targets_;
    GLint destination_ = 0;
};

}  // namespace engine
