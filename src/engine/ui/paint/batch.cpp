#include "engine/ui/paint/batch.h"

#include <algorithm>

namespace engine::paint {
namespace {

/// As in the shader, which greys only what is textured.
const Vec3 kBrightness{0.3f, 0.55f, 0.15f};

Color Premultiplied(const Ink& ink) {
    Vec3 color{ink.tint};
    if (!ink.page) color = mix(color, Vec3{dot(color, kBrightness)}, ink.greyness);
    return Color{color, 1} * Clamp01(ink.tint.a);
}

}  // namespace

Batch::Batch() {
    buffer_.Bind();
    layout_.SetLayout({2, 2, 4, 3});
}

void Batch::AddTriangle(const Ink& ink, const std::array<Corner, 3>& corners) {
    if (runs_.empty() || runs_.back().page != ink.page) runs_.push_back({ink.page, false, 0});
    // A run takes the shader of its most demanding triangle, so that it stays one draw call.
    runs_.back().isToned |= ink.gain != 1 || ink.bias != 0 || ink.greyness != 0;
    runs_.back().count += 3;
    const Color tint = Premultiplied(ink);
    for (const Corner& corner : corners) {
        vertices_.push_back({corner.position,
                             corner.texturePoint,
                             tint * corner.coverage,
                             {ink.gain, ink.bias, ink.greyness}});
    }
}

void Batch::AddQuad(const Ink& ink, const std::array<Corner, 4>& corners) {
    AddTriangle(ink, {corners[0], corners[1], corners[2]});
    AddTriangle(ink, {corners[0], corners[2], corners[3]});
}

void Batch::Clear(Vec2 windowSize) {
    vertices_.clear();
    runs_.clear();
    windowSize_ = windowSize;
    openRows_ = {0, windowSize.y};
}

void Batch::Cover(Vec2 min, Vec2 max) {
    if (min.x > 0 || max.x < windowSize_.x) return;
    if (min.y <= openRows_.x) openRows_.x = std::max(openRows_.x, max.y);
    if (max.y >= openRows_.y) openRows_.y = std::min(openRows_.y, min.y);
}

void Batch::Draw(Vec2 windowSize) {
    if (runs_.empty()) return;
    layout_.Bind();
    buffer_.Upload(vertices_);
    for (const gl::Program* program : {&plain_, &toned_, &untoned_}) {
        program->Use();
        program->Set("windowSize", windowSize);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int first = 0;
    for (const Run& run : runs_) {
        ProgramFor(run).Use();
        if (run.page) run.page->Bind();
        gl::DrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
    }
    glDisable(GL_BLEND);
}

const gl::Program& Batch::ProgramFor(const Run& run) const {
    if (!run.page) return plain_;
    return run.isToned ? toned_ : untoned_;
}

}  // namespace engine::paint
