#include "engine/render/world/edge_smoother.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

void EdgeSmoother::Begin(glm::ivec2 size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    if (std::exchange(size_, size) != size) {
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        format_ = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
        target_.emplace(size.x, size.y, format_, kSamples);
        target_->AddDepth();
        stopover_.reset();
        isUntried_ = true;
    }
    target_->Bind();
}

void EdgeSmoother::End() {
    if (std::exchange(isUntried_, false)) {
        CopyTo(destination_);
        if (glGetError() == GL_INVALID_OPERATION) stopover_.emplace(size_.x, size_.y, format_);
        target_->Bind();
    }
    if (stopover_) {
        CopyTo(stopover_->Id());
        stopover_->Bind();
    }
    CopyTo(destination_);
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
}

void EdgeSmoother::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
