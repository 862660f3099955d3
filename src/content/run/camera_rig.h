#pragma once

#include "engine/render/camera.h"
#include "gameplay/camera/follow_camera.h"

class NumberBehaviour;

namespace content {

struct CameraRig {
    FollowCamera& follow;
    engine::Camera& camera;
    engine::CameraShake& shake;
};

/// The run's camera, with its shake and its speed lines, looking at the start.
CameraRig AddCameraRig(engine::SceneObject& scene);
/// Has the rig follow the runner, framed as tightly as it can be.
void AimAt(const CameraRig& rig, NumberBehaviour& runner);

}  // namespace content
