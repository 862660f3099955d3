#include "engine/render/world/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/mesh/solids.h"
#include "engine/render/camera.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::size_t kExpectedShadows = 512;
/// How far outside the picture a thing may be whose shadow or waving edge is still inside.
constexpr float kCullingMargin = 0.2f;

constexpr int kWarmUpFrames = 3;
constexpr int kSegmentsTooManyToMerge = 32;
/// Behind a still screen, the world is drawn in one frame of this many: twenty times a second at 60 frames,
/// often enough for what drifts there, such as clouds and the runner's idling.
constexpr long kKeptFrames = 3;
/// Behind a veil, such as a dimmer, what drifts shows faintly, and is drawn less often, so that a new picture
/// changes what is seen by no more than one in three frames does without a veil; but at least five times a
/// second at 60 frames, so that what begins to move is soon seen to.
constexpr long kMostKeptFrames = 12;
/// A camera stands while its picture has moved by less than this many pixels since the kept one, as seen a
/// unit away: what is further moves as far when it turns and less when it goes.
constexpr float kStandingPixels = 0.25f;

const Material kPlainWhite;
const Material kGlowing{.lit = false};

bool IsAnythingFlying(const Viewpoint& view) {
    return std::ranges::any_of(ParticleSystem::AllLive(), [&](const ParticleSystem* system) {
        return system->IsPlaying() && view.SeesLayerOf(system->Object());
    });
}

/// The most that a corner of the picture has moved, in pixels, for a thing a unit away.
float PixelsMoved(const Mat4& before, Vec3 eye, const Mat4& now, Vec2 size) {
    const Mat4 clipToWorld = glm::inverse(before);
    float moved = 0;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec4 onNearPlane = clipToWorld * Vec4{corner, -1, 1};
        const Vec3 along = glm::normalize(Vec3{onNearPlane} / onNearPlane.w - eye);
        const Vec4 clip = now * Vec4{eye + along, 1};
        if (clip.w <= 0) return INFINITY;
        const Vec2 pixels = glm::abs(Vec2{clip} / clip.w - corner) * size / 2.0f;
        moved = std::max({moved, pixels.x, pixels.y});
    }
    return moved;
}

long KeptFramesBehind(float worldShows) {
    const float frames = static_cast<float>(kKeptFrames) / std::max(worldShows, 0.01f);
    return std::clamp(static_cast<long>(frames), kKeptFrames, kMostKeptFrames);
}

}  // namespace

WorldPainter::WorldPainter() {
    glReleaseShaderCompiler();  // Every program is built by now, and the compiler holds megabytes.
    casters_.reserve(kExpectedShadows);
    grounds_.reserve(kExpectedShadows);
}

void WorldPainter::Paint(const Camera& camera, glm::ivec2 size, Vec2 rows) {
    PaintAnew(Viewpoint(camera, size), size, rows, false, false);
}

bool WorldPainter::PaintStill(const Camera& camera, glm::ivec2 size, Vec2 rows, float shows) {
    const Viewpoint view(camera, size);
    const bool keep = !IsAnythingFlying(view);
    if (keep && IsKeptFor(view, size, rows, KeptFramesBehind(shows))) return false;
    PaintAnew(view, size, rows, keep, true);
    return true;
}

void WorldPainter::PaintAnew(const Viewpoint& view, glm::ivec2 size, Vec2 rows, bool keep, bool upsideDown) {
    Clear();
    GatherMeshes(view);
    for (const Bounds& caster : casters_) {
        for (const Bounds& ground : grounds_) shadows_.AddShadow(caster, ground);
    }
    for (const ParticleSystem* system : ParticleSystem::AllLive()) GatherParticles(*system, view);
    for (const Label3D* label : Label3D::AllLive()) labels_.Add(*label, view);
    PaintGathered(view, size, rows, keep, upsideDown);
    kept_.reset();
    if (keep) kept_ = Kept{Clock::Get().FrameNumber(), size, rows, view.WorldToClip(), view.Eye()};
}

bool WorldPainter::IsKeptFor(const Viewpoint& view, glm::ivec2 size, Vec2 rows, long frames) const {
    return kept_ && kept_->size == size && kept_->rows == rows &&
           Clock::Get().FrameNumber() - kept_->frame < frames &&
           PixelsMoved(kept_->worldToClip, kept_->eye, view.WorldToClip(), size) < kStandingPixels;
}

void WorldPainter::WarmUp(glm::ivec2 size) {
    SceneObject stage{"Warm-up"};
    const Viewpoint view(stage.Add<Camera>(), size);
    Mat4 ahead{1};
    ahead[3].z = 2;
    const Bounds below = Bounds::Around({0, -1, 2}, Vec3{1});
    const Material materials[] = {{}, {.color = Color{0.5f}}, {.texture = Sprite("blank")}};
    Label3D label;
    label.text = "0";

    Clear();
    // A driver may build a shader twice: for a mesh that it has not seen before, and for one in constant use.
    std::array<MeshRef, std::size(materials)> unseen;
    for (std::size_t i = 0; i < unseen.size(); ++i) {
        unseen[i] = Sphere(0.1f, kSegmentsTooManyToMerge).Finish();
        meshes_.Add(unseen[i], materials[i], ahead, 0);
        meshes_.Add(chunk_, materials[i], ahead, 0);
    }
    shadows_.AddShadow(below, below);
    streaks_.AddStreak({.position = ahead[3], .velocity = kUp, .color = kWhite, .size = 1}, 1, view.Eye());
    labels_.Add(label, ahead);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) PaintGathered(view, size, {0, size.y});
}

void WorldPainter::Clear() {
    meshes_.Clear();
    shadows_.Clear();
    streaks_.Clear();
    labels_.Clear();
    casters_.clear();
    grounds_.clear();
}

void WorldPainter::GatherMeshes(const Viewpoint& view) {
    const double time = Clock::Get().Now();
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (!renderer->mesh || !view.SeesLayerOf(renderer->Object())) continue;
        const Mat4 matrix = renderer->DrawnMatrix(time);
        const Bounds bounds = renderer->mesh->bounds.Transformed(matrix);
        if (!view.Sees({bounds.min - kCullingMargin, bounds.max + kCullingMargin})) continue;

        const Material& material = renderer->material ? *renderer->material : kPlainWhite;
        if (renderer->drawnOver) {
            meshes_.AddOver(renderer->mesh, material, matrix);
        } else {
            meshes_.Add(renderer->mesh, material, matrix, view.Depth(bounds.Center()), kWhite,
                        renderer->motion.wave);
        }
        // The box around a spinning thing pulses, and its shadow should not.
        if (renderer->castsShadow) casters_.push_back(renderer->WorldBounds());
        if (renderer->catchesShadows) grounds_.push_back(bounds);
    }
}

void WorldPainter::GatherParticles(const ParticleSystem& system, const Viewpoint& view) {
    if (!view.SeesLayerOf(system.Object())) return;
    system.ForEachParticle([&](const ParticleSystem::Particle& particle) {
        if (system.shape == ParticleShape::Streak)
            return streaks_.AddStreak(particle, system.stretch, view.Eye());
        const bool isSpark = system.shape == ParticleShape::Spark;
        const Quat turn = isSpark ? view.Rotation() : glm::angleAxis(particle.angle, particle.axis);
        Mat4 matrix = glm::mat4_cast(turn) * particle.size;
        matrix[3] = Vec4{particle.position, 1};
        const MeshRef& mesh = isSpark ? spark_ : system.shape == ParticleShape::Chunk ? chunk_ : confetti_;
        meshes_.Add(mesh, isSpark ? kGlowing : kPlainWhite, matrix, view.Depth(particle.position),
                    particle.color);
    });
}

/// Labels write depth, so that glass behind one leaves it alone and glass before it tints it. Their soft
/// edges are blended.
void WorldPainter::PaintLabels(const Viewpoint& view) {
    glDepthMask(GL_TRUE);
    labels_.Paint(view);
    glDepthMask(GL_FALSE);
}

void WorldPainter::PaintGathered(const Viewpoint& view, glm::ivec2 size, Vec2 rows, bool keep,
                                 bool upsideDown) {
    const double time = Clock::Get().Now();
    // A row more on each side, for the edge filter to read.
    const int top = std::max(static_cast<int>(rows.x) - 1, 0);
    const int bottom = std::min(static_cast<int>(std::ceil(rows.y)) + 1, size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, size.y - bottom, size.x, bottom - top);
    picture_.Begin(size);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    meshes_.PaintSolid(view, time);
    glDepthMask(GL_FALSE);
    picture_.PaintSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shadows_.Paint(view);
    PaintLabels(view);
    meshes_.PaintSeeThrough(view, time);
    glDisable(GL_CULL_FACE);
    streaks_.Paint(view);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    meshes_.PaintOver(view, time);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    picture_.End(keep, upsideDown);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
