/*
 * Each late update eases the rig after the target, picks a preset from the position flags and
 * eases the camera toward it in the rig's local space. The events and the `ChangeCamera` methods
 * move nothing themselves: they set flags that `LateTick` reads, and start or stop the speed
 * particles. The centre, left and right flags exclude one another, while the level-start flag
 * overrides them. After a failure only the rig moves, until a revive.
 */
#include "gameplay/camera/follow_camera.h"

#include "core/events/listen_while_enabled.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"

using engine::Vec3;

namespace {

constexpr float kFailedFollowSpeed = 5;

/// How much of the way an easing at that speed covers in this frame.
float Share(float speed) {
    // At a speed of 5, a frame of 0.02 seconds covers a tenth of what is left. The clamp keeps a
    // long frame from overshooting the goal.
    return engine::Clamp01(speed * engine::Clock::Get().SmoothedFrameTime());
}

}  // namespace

void FollowCamera::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &FollowCamera::OnLevelFailed, &FollowCamera::OnPlayerRevive,
                                      &FollowCamera::OnSpeedPickupCollected, &FollowCamera::OnTapToPlay,
                                      &FollowCamera::OnSettingsPanelShow, &FollowCamera::OnSettingsPanelHide);
}

void FollowCamera::OnStart() {
    ChangeCameraToCenterPosition();
    isInit = true;
}

void FollowCamera::LateTick() {
    // Only here does the rig follow the target sideways. Returning early leaves the camera's pose
    // within the rig as it was.
    if (_isLevelFailed) return MoveRig(target->Position().x, kFailedFollowSpeed);

    // During the run x eases to 0, so the target's sideways movement does not carry the rig along.
    MoveRig(0, smoothSpeed);
    ChoosePreset();
    const float speed = _playerOnCornersCameraChangeSpeed;
    // Before the tap to play only the turn has a speed of its own; the move uses the corners'
    // speed throughout.
    EaseCamera(_currentCameraPosition, _currentCameraRotation, speed,
               isPlayerAtLevelStartPoint ? _playerAtLevelStartCameraChangeSpeed : speed);
    // This ease follows the one above in the same frame. If each covers a tenth, the camera
    // settles about 53% of the way from the run's preset to the finish line's, the later ease
    // weighing slightly more.
    if (win && !isPlayerAtLevelStartPoint) {
        EaseCamera(_finishLineCameraPosition, _finishLineCameraRotation, _finishLineCameraChangeSpeed,
                   _finishLineCameraChangeSpeed);
    }
}

void FollowCamera::MoveRig(float x, float speed) {
    _desiredPosition = {x, 0, target->Position().z};
    _smoothedPosition = engine::mix(Object().Position(), _desiredPosition, Share(speed));
    Object().SetPosition(_smoothedPosition);
}

void FollowCamera::ChoosePreset() {
    const auto use = [this](Vec3 position, Vec3 degrees) {
        _currentCameraPosition = position;
        _currentCameraRotation = degrees;
    };
    // The start point is tested first because `OnStart` has already set the centre flag, which
    // takes over once the tap clears this one. If no flag is set, the previous preset stays.
    if (isPlayerAtLevelStartPoint) {
        use(_playerAtLevelStartPosition, _playerAtLevelStartRotation);
    } else if (isPlayerInCenter) {
        use(_playerInCenterCameraPosition, _playerInCenterCameraRotation);
    } else if (isPlayerOnLeftCorner) {
        use(_playerOnLeftCornerCameraPosition, _playerOnLeftCornerCameraRotation);
    } else if (isPlayerOnRightCorner) {
        use(_playerOnRightCornerCameraPosition, _playerOnRightCornerCameraRotation);
    }
}

void FollowCamera::EaseCamera(Vec3 position, Vec3 degrees, float moveSpeed, float turnSpeed) {
    engine::SceneObject& camera = *_mainCameraTransform;
    camera.SetLocalPosition(engine::mix(camera.LocalPosition(), position, Share(moveSpeed)));
    camera.SetLocalRotation(
        engine::Blend(camera.LocalRotation(), engine::FromEuler(degrees), Share(turnSpeed)));
}

void FollowCamera::SelectOnly(bool& flag) {
    // `flag` refers to one of these three, so it must be set after they are cleared.
    isPlayerInCenter = isPlayerOnLeftCorner = isPlayerOnRightCorner = false;
    flag = true;
}

void FollowCamera::ChangeCameraToWinPosition() {
    win = true;
    _speedParticles->Stop();
    // Cleared so that neither a revive nor the closing of the settings panel starts the particles
    // again.
    _isSpeedBoosterActivated = false;
}

void FollowCamera::OnLevelFailed(const LevelFailedEvent&) {
    engine::Log("On Level Fail Event Received");
    _isLevelFailed = true;
    // The booster flag stays set, which lets `OnPlayerRevive` resume the particles.
    _speedParticles->Stop();
}

void FollowCamera::OnPlayerRevive(const PlayerReviveEvent&) {
    engine::Log("On Player Revive Event Received");
    _isLevelFailed = false;
    if (_isSpeedBoosterActivated) _speedParticles->Play();
}

void FollowCamera::OnSpeedPickupCollected(const SpeedPickupCollectedEvent&) {
    _speedParticles->Play();
    _isSpeedBoosterActivated = true;
}

void FollowCamera::OnSettingsPanelShow(const OnSettingsPanelShowEvent&) {
    _isSettingPanelShowEventReceived = true;
    if (_isSpeedBoosterActivated) _speedParticles->Stop();
}

void FollowCamera::OnSettingsPanelHide(const OnSettingsPanelHideEvent&) {
    if (!_isSettingPanelShowEventReceived || !_isSpeedBoosterActivated) return;
    _speedParticles->Play();
    _isSettingPanelShowEventReceived = false;
}
