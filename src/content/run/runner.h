#pragma once

#include <vector>

#include "content/run/camera_rig.h"
#include "gameplay/player/number_behaviour.h"

struct SkinSO;

namespace content {

/// Adds the runner at the start, switched off, and has the camera follow it. Answers its number, which is a
/// child of its body.
NumberBehaviour& AddRunner(engine::SceneObject& scene, const CameraRig& rig,
                           std::vector<const SkinSO*> skins);

}  // namespace content
