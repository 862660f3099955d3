#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A blast strikes a body's near side rather than its centre; this much spin for each unit of speed.
constexpr float kBlastSpin = 5;

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardsModifier) {
    const Vec3 away = Object().Position() - center;
    if (isKinematic || length(away) >= radius) return;
    const Vec3 impulse = Normalized(away + kUp * upwardsModifier) * strength * (1 - length(away) / radius);
    AddImpulse(impulse);
    if (!freezeRotation) angularVelocity += cross(impulse, Normalized(away)) * kBlastSpin / mass;
}

void RigidBody::OnEnable() {
    Physics::Get().Regroup(*this);
}

void RigidBody::OnDisable() {
    Physics::Get().Regroup(*this);
}

}  // namespace engine
