#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

/// What the number spawners share.
namespace authoring {

/// The world box of the spawner's collider; nothing, after an error in the log, when it has none.
std::optional<engine::Bounds> SpawnArea(const engine::SceneObject& spawner);

/// A point of the area at height `y`. Draws x, then z.
engine::Vec3 RandomPoint(const engine::Bounds& area, float y);

/// A copy of the template at that world position, unrotated.
engine::SceneObject& SpawnCopy(engine::SceneObject& parent, const engine::Prefab& prefab,
                               engine::Vec3 position);

}  // namespace authoring
