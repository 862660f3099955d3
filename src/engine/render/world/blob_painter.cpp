#include "engine/render/world/blob_painter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kExpectedVertices = 6 * 1024;

const Color kShadowColor{0.16f, 0.18f, 0.5f, 0.3f};
/// The width of a shadow's rim on contact, and what it gains for each unit that the caster rises.
constexpr float kRim = 0.12f;
constexpr float kRimPerHeight = 0.06f;
/// How much of the rim lies beneath the caster.
constexpr float kRimInside = 0.07f;
/// A caster that rises casts a smaller shadow, down to this share of its size.
constexpr float kSmallestShare = 0.5f;
/// A caster this high above the ground leaves no shadow.
constexpr float kShadowReach = 1.8f;
/// Keeps the shadow from flickering through the ground.
constexpr float kShadowLift = 0.003f;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

BlobPainter::BlobPainter() {
    vertices_.reserve(kExpectedVertices);
    buffer_.Bind();
    layout_.SetLayout({3, 2, 2, 4});
}

void BlobPainter::AddShadow(const Bounds& caster, const Bounds& ground) {
    const float height = std::max(0.0f, caster.min.y - ground.max.y);
    if (caster.max.y < ground.max.y || height >= kShadowReach) return;

    const float nearness = 1 - height / kShadowReach;
    const float rim = kRim + kRimPerHeight * height;
    const float share = kSmallestShare + (1 - kSmallestShare) * nearness;
    const Vec2 center = FromAbove(caster.Center());
    const Vec2 core = glm::max(FromAbove(caster.Extents()) * share - kRimInside, 0.0f) / rim;
    const Vec2 from = glm::max(-core - 1.0f, (FromAbove(ground.min) - center) / rim);
    const Vec2 to = glm::min(core + 1.0f, (FromAbove(ground.max) - center) / rim);
    if (from.x >= to.x || from.y >= to.y) return;

    const Color color{Vec3{kShadowColor}, kShadowColor.a * nearness};
    Add({center.x, ground.max.y + kShadowLift, center.y}, kRight * rim, kForward * rim, from, to, core,
        color);
}

void BlobPainter::AddStreak(const ParticleSystem::Particle& particle, float stretch, Vec3 eye) {
    const Vec3 sight = Normalized(particle.position - eye);
    const Vec3 along = Normalized(particle.velocity);
    const Vec3 across = Normalized(cross(along, sight));
    const float radius = particle.size / 2;
    Add(particle.position, across * radius, along * (radius * stretch), Vec2{-1}, Vec2{1}, Vec2{0},
        particle.color);
}

void BlobPainter::Add(Vec3 center, Vec3 axisX, Vec3 axisY, Vec2 from, Vec2 to, Vec2 core, Color color) {
    for (const Vec2& offset : {from, Vec2{from.x, to.y}, to, from, to, Vec2{to.x, from.y}}) {
        vertices_.push_back({center + axisX * offset.x + axisY * offset.y, offset, core, color});
    }
}

void BlobPainter::Paint(const Viewpoint& view) {
    if (vertices_.empty()) return;
    view.Use(program_);
    layout_.Bind();
    buffer_.Upload(vertices_);
    gl::DrawArrays(GL_TRIANGLES, 0, vertices_.size());
}

}  // namespace engine
