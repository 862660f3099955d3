#pragma once

#include "engine/render/camera.h"

/// Lies beneath the track, and fails the level when the runner falls into it. A run that has failed already,
/// say by a break in mid-air, does not fail again until it is revived: the runner's `RunFailure` decides.
class LevelFailTrigger : public engine::Component {
public:
    engine::Ref<engine::CameraShake> cameraShakeFeedBack;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PlayFallFeedback();
};

/// Lies in a gap and stops the runner, which then drops straight down.
class DropdownTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
