#pragma once

#include "engine/render/camera.h"
#include "gameplay/camera/follow_camera.h"

namespace content {

struct CameraRig {
    /// Its target is the caller's to set.
    FollowCamera& follow;
    engine::Camera& camera;
    engine::CameraShake& shake;
};

/// The run's camera, with its shake and its speed lines, looking at the start.
CameraRig AddCameraRig(engine::SceneObject& scene);

}  // namespace content
