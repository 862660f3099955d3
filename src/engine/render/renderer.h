#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

/// Draws frames. It needs a current OpenGL context for as long as it exists.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws what the live camera sees and then the UI, into the bound framebuffer at the device's screen
    /// size.
    void Draw();
    /// Has the driver build every shader now, and not at its first use in the middle of play.
    void WarmUp();
    /// Of the last frame.
    int DrawCalls() const { return drawCalls_; }

private:
    struct Painters;

    /// Behind a still screen.
    void DrawStill(glm::ivec2 size, Vec2 rows);

    std::unique_ptr<Painters> painters_;
    int drawCalls_ = 0;
};

}  // namespace engine
