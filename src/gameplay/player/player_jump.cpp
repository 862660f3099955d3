/*
 * Turns a jump point's event into one flight of the runner's body. The event stores the forces and
 * marks a launch as pending, and the next unpaused update that finds the runner grounded performs
 * it. Each update then adds downward pull until the body touches something tagged as ground, which
 * bounces it once and counts as the landing. Two flags, for being grounded and for a pending
 * launch, carry the state between these steps, and a revive resets both.
 */
#include "gameplay/player/player_jump.h"

#include "core/events/listen_while_enabled.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/jump_point.h"

using engine::kUp;

namespace {

const engine::Vec3 kSpin{0, 360, 0};
constexpr float kSpinSeconds = 0.5f;

}  // namespace

void PlayerJump::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &PlayerJump::OnJumpPoint, &PlayerJump::OnPlayerRevive);
}

void PlayerJump::OnStart() {
    rb = Object().Require<engine::RigidBody>();
    _playerMovement = Object().Require<PlayerMovement>();
    isGrounded = true;
}

void PlayerJump::OnUpdate() {
    // A pause holds the runner in the air. Without its forward speed it would come down short, in the gap.
    rb->isKinematic = _playerMovement->IsPaused() && !isGrounded;
    if (_playerMovement->IsPaused()) return;

    if (isGrounded && isAtJumpPoint) {
        engine::Log("Jump Called");
        Jump();
    }
    ApplyGravity();
}

void PlayerJump::OnCollisionEnter(const engine::Collision& collision) {
    // Touching anything else in the air does not end the flight, and touching ground while
    // grounded does not bounce.
    if (!isGrounded && collision.other.tag == tags::kGround) Bounce();
}

void PlayerJump::OnJumpPoint(const OnJumpPointEvent& e) {
    // While a launch is pending, a further jump point is ignored and keeps its object visible.
    if (!isAtJumpPoint) StartJump(*e.JumpPoint);
}

void PlayerJump::OnPlayerRevive(const PlayerReviveEvent&) {
    isGrounded = true;
    // Drops a pending launch, which would otherwise throw the revived runner into the air.
    isAtJumpPoint = false;
}

void PlayerJump::StartJump(JumpPoint& jumpPoint) {
    StartJump(jumpPoint.jumpForce, jumpPoint.forwardForce, jumpPoint.bounceForce,
              jumpPoint.bounceforwardForce);
    jumpPoint.Hide();
    // A spin that began in the middle of another would leave the runner, and its probe, askew for good.
    if (!_spin.IsActive())
        _spin = engine::tween::RotateLocal(Object(), kSpin, kSpinSeconds, engine::RotateMode::AboutOwnAxes);
}

void PlayerJump::StartJump(float jumpForce, float forwardForce, float bounceForce, float bounceforwardForce) {
    isAtJumpPoint = true;
    _jumpForce = jumpForce;
    _forwardForce = forwardForce;
    _bounceForce = bounceForce;
    _bounceforwardForce = bounceforwardForce;
}

void PlayerJump::Jump() {
    _audioSource->Play();
    // Replaces the velocity, so each launch is the same however the body was moving.
    rb->velocity = kUp * _jumpForce + engine::kForward * _forwardForce;
    isGrounded = false;
    isAtJumpPoint = false;
}

void PlayerJump::ApplyGravity() {
    // At 60 frames a second, 9.81 takes about 0.16 off the upward speed each frame.
    if (!isGrounded) rb->velocity -= kUp * gravity * engine::Clock::Get().FrameTime();
}

void PlayerJump::Bounce() {
    rb->velocity = kUp * _bounceForce + Object().Forward() * _bounceforwardForce;
    // Grounded already as the bounce begins, so the extra pull ends and the next touch does not
    // bounce again.
    isGrounded = true;
}
