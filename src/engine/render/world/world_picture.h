#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gl/objects.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// The picture of the world: it catches what is drawn between `Begin` and `End`, with a depth buffer, fills
/// in the sky, and hands it on to the framebuffer that was bound before, with its stairs softened where
/// colours meet. That costs one pass over the picture; multisampling cost a software driver about three times
/// as much in every pass.
class WorldPicture {
public:
    void Begin(glm::ivec2 size);
    /// Fills with sky what is still empty at the far end of depth. After the solid things, the early depth
    /// test skips what they hide, and before the see-through ones, which blend over it.
    void PaintSky(const Viewpoint& view) const;
    /// Hands the picture on, to a framebuffer that may be kept upside down. One that is kept can be handed
    /// on again by `ShowKept`, in place of a new one.
    void End(bool keep = false, bool upsideDown = false);
    /// Those pixels of the last picture kept, which must be of the size of the last `Begin`, to a
    /// framebuffer kept the same way up as the one it was handed to.
    void ShowKept(const gl::PixelRect& pixels) const;

private:
    gl::Program sky_ = WorldProgram("sky");
    gl::Program smoother_{"smooth"};
    gl::VertexArray noVertices_;
    glm::ivec2 size_{0};
    std::optional<gl::Framebuffer> target_;
    /// Softened: the filter's pass costs as much as a copy and more. Kept the same way up as the framebuffer
    /// it is handed to, and in the window's order of bytes, as the frame behind a still screen is: so a
    /// software driver copies it there as memory, with no pass of a shader, in a fifth of the time or less.
    std::optional<gl::Framebuffer> kept_;
    GLint destination_ = 0;
};

}  // namespace engine
