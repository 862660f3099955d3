#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The pools of shards and of particle effects, which go with the scene.
void AddEffectPools(engine::SceneObject& scene);

}  // namespace content
