#pragma once

#include "core/events/events.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

/// Moves its object, the camera's rig, after the runner, and eases the camera within the rig toward the
/// preset that suits the moment. Presets are local positions and Euler angles; speeds are for each second.
class FollowCamera : public engine::Component {
public:
    bool isInit = false;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> _mainCameraTransform;
    engine::Ref<engine::ParticleSystem> _speedParticles;

    engine::Vec3 _playerAtLevelStartPosition{0}, _playerAtLevelStartRotation{0};
    engine::Vec3 _playerInCenterCameraPosition{0}, _playerInCenterCameraRotation{0};
    engine::Vec3 _playerOnLeftCornerCameraPosition{0}, _playerOnLeftCornerCameraRotation{0};
    engine::Vec3 _playerOnRightCornerCameraPosition{0}, _playerOnRightCornerCameraRotation{0};
    /// The run's preset goes on pulling, so the camera settles between the two.
    engine::Vec3 _finishLineCameraPosition{0}, _finishLineCameraRotation{0};

    float smoothSpeed = 0.125f;
    float _playerAtLevelStartCameraChangeSpeed = 0;
    float _playerOnCornersCameraChangeSpeed = 0;
    float _finishLineCameraChangeSpeed = 0;

    bool isPlayerAtLevelStartPoint = true;
    bool isPlayerInCenter = false;
    bool isPlayerOnLeftCorner = false;
    bool isPlayerOnRightCorner = false;

    void ChangeCameraToCenterPosition() { SelectOnly(isPlayerInCenter); }
    void ChangeCameraToLeftCornerPosition() { SelectOnly(isPlayerOnLeftCorner); }
    void ChangeCameraToRightCornerPosition() { SelectOnly(isPlayerOnRightCorner); }
    void ChangeCameraToWinPosition();
    void LateTick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override { LateTick(); }

private:
    void SelectOnly(bool& flag);
    void MoveRig(float x, float speed);
    void ChoosePreset();
    void EaseCamera(engine::Vec3 position, engine::Vec3 degrees, float moveSpeed, float turnSpeed);

    void OnLevelFailed(const LevelFailedEvent& e);
    void OnPlayerRevive(const PlayerReviveEvent& e);
    void OnSpeedPickupCollected(const SpeedPickupCollectedEvent& e);
    void OnTapToPlay(const TapToPlayEvent&) { isPlayerAtLevelStartPoint = false; }
    void OnSettingsPanelShow(const OnSettingsPanelShowEvent& e);
    void OnSettingsPanelHide(const OnSettingsPanelHideEvent& e);

    engine::Vec3 _desiredPosition{0}, _smoothedPosition{0};
    engine::Vec3 _currentCameraPosition{0}, _currentCameraRotation{0};
    bool win = false;
    bool _isLevelFailed = false;
    bool _isSpeedBoosterActivated = false;
    bool _isSettingPanelShowEventReceived = false;
};
