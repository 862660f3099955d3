#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets physics move its object, about the object's origin, for as long as it has a solid collider switched
/// on. Writing the object's pose moves the body and keeps its velocity.
class RigidBody : public Component {
public:
    float mass = 1;
    float friction = 0.6f;
    float bounciness = 0;
    /// The share of its speed that the body loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Physics never turns it; the game still may.
    bool freezeRotation = false;
    /// Held still: only writing its pose moves it.
    bool isKinematic = false;

    Vec3 velocity{0};
    /// In radians a second.
    Vec3 angularVelocity{0};

    void AddImpulse(Vec3 impulse);
    /// An impulse away from `center` lowered by `upwardsModifier`. It falls off with the distance from
    /// `center`, to nothing at `radius`.
    void AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardsModifier);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
