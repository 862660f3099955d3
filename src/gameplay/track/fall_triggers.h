#pragma once

#include "core/events/events.h"
#include "engine/render/camera.h"

/// Lies beneath the track, and fails the level when the runner falls into it. A run that has failed already,
/// say by a break in mid-air, does not fail again until it is revived.
class LevelFailTrigger : public engine::Component {
public:
    engine::Ref<engine::CameraShake> cameraShakeFeedBack;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    void OnLevelFailed(const LevelFailedEvent& /*event*/) { _isLevelFailed = true; }
    void OnPlayerRevive(const PlayerReviveEvent& /*event*/) { _isLevelFailed = false; }

    bool _isLevelFailed = false;
};

/// Lies in a gap and stops the runner, which then drops straight down.
class DropdownTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
