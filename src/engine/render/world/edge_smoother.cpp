#include "engine/render/world/edge_smoother.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

EdgeSmoother::Targets::Targets(glm::ivec2 targetSize, bool multisample)
    : size(targetSize), picture(size.x, size.y, GL_RGBA, nullptr), plain(size.x, size.y, picture) {
    if (multisample) multisampled.emplace(size.x, size.y, kSamples);
}

EdgeSmoother::EdgeSmoother(bool multisample)
    : multisample_(multisample), program_("smooth", multisample ? "" : "#define FILTERED") {}

void EdgeSmoother::Begin(glm::ivec2 size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    if (!targets_ || targets_->size != size) targets_.emplace(size, multisample_);
    (multisample_ ? *targets_->multisampled : targets_->plain).Bind();
}

void EdgeSmoother::End() {
    const glm::ivec2 size = targets_->size;
    if (multisample_) {
        targets_->plain.Bind(GL_DRAW_FRAMEBUFFER);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
    program_.Use();
    program_.Set("pixel", 1.0f / Vec2{size});
    targets_->picture.Bind();
    noVertices_.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
