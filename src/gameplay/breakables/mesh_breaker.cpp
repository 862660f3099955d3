/*
 * Records a model's parts and their local poses in parallel lists, frees and pushes the bodies at
 * a break, and later holds them again while tweens carry them home. Until `Init` has run the lists
 * are empty, and neither a break nor a reset moves anything.
 */
#include "gameplay/breakables/mesh_breaker.h"

#include <ranges>

#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"

namespace {

constexpr float kReturnSeconds = 0.5f;

}  // namespace

void MeshBreaker::Init() {
    // Returning on later calls keeps the recorded poses from being replaced by those of parts
    // already thrown.
    if (std::exchange(isInit, true)) return;
    const auto bodies = Object().GetAllInChildren<engine::RigidBody>();
    for (engine::RigidBody* body : bodies | std::views::reverse) {
        _rigidBodies.emplace_back(body);
        _parts.emplace_back(body->Object());
        _initialPositions.push_back(body->Object().LocalPosition());
        _initialRotations.push_back(body->Object().LocalRotation());
    }
}

void MeshBreaker::BreakIntoParts() {
    const engine::Vec3 center = Object().Position();
    for (engine::RigidBody* body : _rigidBodies) {
        // Released first, since impulses do not move a kinematic body.
        body->isKinematic = false;
        body->AddExplosionImpulse(explosionForce, center, explosionRadius, upwardsModifier);
    }
    onBreak.Emit();
}

void MeshBreaker::Reset() {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        engine::tween::MoveLocal(*_parts[i], _initialPositions[i], kReturnSeconds);
        engine::tween::RotateLocal(*_parts[i], _initialRotations[i], kReturnSeconds);
        engine::RigidBody& body = *_rigidBodies[i];
        // Held again so that the simulation does not pull against the glide, with the speeds
        // cleared so that none is left over for the next break.
        body.isKinematic = true;
        body.velocity = body.angularVelocity = engine::Vec3{0};
    }
}
