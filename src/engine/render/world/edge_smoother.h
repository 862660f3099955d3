#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gl/objects.h"

namespace engine {

/// Catches what is drawn between `Begin` and `End`, multisampled and with a depth buffer, and hands it on to
/// the framebuffer that was bound before.
class EdgeSmoother {
public:
    void Begin(glm::ivec2 size);
    void End();

private:
    void CopyTo(GLuint framebuffer) const;

    glm::ivec2 size_{0};
    GLenum format_ = GL_RGBA8;
    std::optional<gl::Framebuffer> target_;
    /// Only for a destination whose format does not let the samples be merged straight into it.
    std::optional<gl::Framebuffer> stopover_;
    bool isUntried_ = true;
    GLint destination_ = 0;
};

}  // namespace engine
