#include "engine/render/world/world_picture.h"

namespace engine {
namespace {

/// Cells a whole number of the driver's four-pixel blocks wide and high at 540x960, for the seams between
/// them are shaded twice, and few enough that the glow still looks round.
const glm::ivec2 kSkyCells{5, 12};

/// The scissor box was set for rows counted from the bottom, in a picture of that height.
void TurnScissorOver(int height) {
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glScissor(box[0], height - box[1] - box[3], box[2], box[3]);
}

}  // namespace

void WorldPicture::Begin(glm::ivec2 size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
    if (std::exchange(size_, size) != size) {
        target_.emplace(size.x, size.y);
        target_->AddDepth();
        kept_.reset();
    }
    target_->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void WorldPicture::PaintSky(const Viewpoint& view) const {
    view.Use(sky_);
    sky_.Set("cells", Vec2{kSkyCells});
    noVertices_.Bind();
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyCells.x + 1), kSkyCells.y);
}

void WorldPicture::End(bool keep, bool upsideDown) {
    if (keep && !kept_) kept_.emplace(size_.x, size_.y, gl::Texels::Bgra);
    keep ? kept_->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, destination_);
    if (upsideDown) TurnScissorOver(size_.y);
    smoother_.Use();
    smoother_.Set("upsideDown", upsideDown ? 1.0f : 0.0f);
    target_->Picture().Bind();
    noVertices_.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    if (keep) kept_->CopyTo(destination_);
}

void WorldPicture::ShowKept(const gl::PixelRect& pixels) const {
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    kept_->CopyTo(destination, pixels);
}

}  // namespace engine
