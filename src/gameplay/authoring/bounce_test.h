#pragma once

#include "engine/physics/rigid_body.h"

/// A ball for trying out a track: it flies forward from its start and bounces off whatever is tagged "Wall".
class BounceTest : public engine::Component {
public:
    float ballSpeed = 20;
    /// The y and z of the impulse added at a bounce.
    float upwardForce = 20;
    float backForce = 20;
    /// The share of the reflected velocity that it keeps.
    float bounceFactor = 0.8f;
    /// While set, it does not bounce.
    bool hasBouncedOffWall = false;

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::RigidBody> rb;
};
