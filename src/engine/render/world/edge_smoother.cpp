/*
 * Between Begin and End, drawing goes to a target of its own, which End then draws into the
 * framebuffer that was bound before.
 */
#include "engine/render/world/edge_smoother.h"

namespace engine {
namespace {

const glm::ivec2 kSkyCells{8, 24};

}  // namespace

void EdgeSmoother::Begin(glm::ivec2 size) {
    // Asked before the target is bound, which would replace the answer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    if (std::exchange(size_, size) != size) {
        target_.emplace(size.x, size.y);
        target_->AddDepth();
    }
    target_->Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EdgeSmoother::End(const Viewpoint& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
    view.Use(program_);
    program_.Set("texel", 1.0f / Vec2{size_});
    program_.Set("cells", Vec2{kSkyCells});
    target_->Picture().Bind();
    noVertices_.Bind();
    // Eight cells side by side need nine pairs of vertices, 18 in all.
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyCells.x + 1), kSkyCells.y);
}

}  // namespace engine
