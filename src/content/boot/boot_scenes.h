#pragma once

#include "engine/scene/scene_object.h"

namespace content {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kStartUpScene = "StartUp";

/// The managers that last for the process. It leads to the start-up scene once analytics has answered.
void BuildBoot(engine::SceneObject& scene);
/// The ad manager, and the hand-over to "GamePlay".
void BuildStartUp(engine::SceneObject& scene);

}  // namespace content
