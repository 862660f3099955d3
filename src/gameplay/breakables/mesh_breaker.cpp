#include "gameplay/breakables/mesh_breaker.h"

#include <ranges>

#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"

namespace {

constexpr float kReturnSeconds = 0.5f;

}  // namespace

void MeshBreaker::OnStart() {
    if (!isInit) Init();
}

void MeshBreaker::Init() {
    _parts.clear();
    const auto bodies = Object().GetAllInChildren<engine::RigidBody>();
    for (engine::RigidBody* body : bodies | std::views::reverse)
        _parts.push_back({body, body->Object().LocalPosition(), body->Object().LocalRotation()});
    isInit = true;
}

void MeshBreaker::BreakIntoParts() {
    const engine::Vec3 center = Object().Position();
    for (const Part& part : _parts) {
        part.body->isKinematic = false;
        part.body->AddExplosionImpulse(explosionForce, center, explosionRadius, upwardsModifier);
    }
    onBreak.Emit();
}

void MeshBreaker::Reset() {
    for (const Part& part : _parts) {
        engine::tween::MoveLocal(part.body->Object(), part.initialPosition, kReturnSeconds);
        engine::tween::RotateLocal(part.body->Object(), part.initialRotation, kReturnSeconds);
        part.body->isKinematic = true;
        part.body->velocity = part.body->angularVelocity = engine::Vec3{0};
    }
}
