// The moves that the runner makes by itself: lining up after the finish line, the rebound off a glass wall,
// and the arc jump.

#include "engine/scene/clock.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/camera/follow_camera.h"
#include "gameplay/player/player_movement.h"

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float kLineUpSeconds = 1;
constexpr float kHalfTwirlSeconds = 0.15f;

void RaiseLevelComplete() {
    KestrumPlugin::EventManager::RaiseEvent(Events::LevelCompleteEvent);
}

}  // namespace

void PlayerMovement::MoveToPoint(const engine::SceneObject& point) {
    followCamera->ChangeCameraToWinPosition();
    StopPlayer();
    tween::Move(Object(), point.Position(), kLineUpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &PlayerMovement::ResumePlayer});
}

void PlayerMovement::OnNonBreakableWallHit(const NonBreakableWallHitEvent&) {
    StopPlayer();
    StartRoutine(BounceBack());
}

engine::Routine PlayerMovement::BounceBack() {
    bounceBackAudioSource->Play();
    Recoil(bounceForce);
    co_await engine::Wait{waitTimeBeforeSecondJump};
    Recoil(secondBounceForce);
    co_await engine::Wait{waitTimeBeforeSecondJump};
    TwirlAndWin();
}

void PlayerMovement::Recoil(float force) {
    rb->velocity = engine::Normalized(engine::kUp - Object().Forward()) * force;
}

void PlayerMovement::TwirlAndWin() {
    // To world rotations, so that the runner ends up facing down the track whichever way the rebound left it.
    const auto turnTo = [this](float yaw) {
        return tween::Rotate(Object(), {0, yaw, 0}, kHalfTwirlSeconds).SetEase(Ease::Linear);
    };
    tween::Sequence(Object()).Append(turnTo(180)).Append(turnTo(360)).OnComplete({this, RaiseLevelComplete});
}

engine::Routine PlayerMovement::Jump(Vec3 targetPoint) {
    const Vec3 start = Object().Position();
    _isJumping = true;
    jumpAudioSource->Play();
    jumpLandFeedback->Play();
    for (float elapsed = 0; _isJumping && elapsed < jumpDuration;) {
        elapsed += engine::Clock::Get().FrameTime();
        const float t = engine::Clamp01(elapsed / jumpDuration);
        const Vec3 along = engine::mix(start, targetPoint, t);
        const float fromPeak = 2 * t - 1;
        Object().SetPosition({targetX, along.y + jumpHeight * (1 - fromPeak * fromPeak), along.z});
        co_await engine::kNextFrame;
    }
    _isJumping = false;
}
