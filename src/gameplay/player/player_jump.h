#pragma once

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"

class PlayerMovement;

class GroundCheck : public engine::Component {};

/// Launches the runner's body from a jump pad, pulls it down, and bounces it once where it lands.
class PlayerJump : public engine::Component {
public:
    /// Added to the body's own gravity while it is in the air.
    float gravity = 9.81f;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<GroundCheck> groundCheck;

    bool IsGrounded() const { return isGrounded; }

    /// Launches in the next frame in which the runner is on the ground.
    void StartJump(float jumpForce, float forwardForce, float bounceForce, float bounceforwardForce);
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnJumpPoint(const OnJumpPointEvent& e);
    void OnPlayerRevive(const PlayerReviveEvent& e);
    void StartJump(JumpPoint& jumpPoint);
    void Jump();
    void ApplyGravity();
    void Bounce();

    engine::Ref<engine::RigidBody> rb;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Tween _spin;
    bool isGrounded = true;
    bool isAtJumpPoint = false;
    float _jumpForce = 0;
    float _forwardForce = 0;
    float _bounceForce = 0;
    float _bounceforwardForce = 0;
};
