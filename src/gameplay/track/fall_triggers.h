#pragma once

#include "engine/render/camera.h"

/// Lies beneath the track, and fails the level whenever the runner falls into it.
class LevelFailTrigger : public engine::Component {
public:
    engine::Ref<engine::CameraShake> cameraShakeFeedBack;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lies in a gap and stops the runner, which then drops straight down.
class DropdownTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
