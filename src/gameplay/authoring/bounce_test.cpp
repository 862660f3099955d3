/*
 * Launches its rigid body forward at the start, then answers a hit on a wall with a damped mirror
 * velocity and an extra impulse.
 */
#include "gameplay/authoring/bounce_test.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/layers.h"

void BounceTest::OnStart() {
    rb = Object().Require<engine::RigidBody>();
    rb->velocity = engine::kForward * ballSpeed;
}

void BounceTest::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag != tags::kWall || hasBouncedOffWall) return;
    const engine::Vec3 reflection = glm::reflect(collision.impactVelocity, collision.normal);
    rb->velocity = reflection * bounceFactor;
    // The impulse takes its x from the full reflection, not from the one scaled by `bounceFactor`.
    rb->AddImpulse({reflection.x, upwardForce, backForce});
}
