#pragma once

#include "engine/scene/scene_object.h"

/// A broken model is a child for each shard, with one renderer, one convex collider and one kinematic body of
/// mass 1, centred on the child's origin and on the shards' layer.
namespace content {

enum class ShardLook { Red, Blue };

/// What is left of a digit that stood on the origin. Renderers and colliders start switched off.
void DressDigitShards(engine::SceneObject& object, ShardLook look);

/// Fills the place of a whole red block. Renderers and colliders start switched on.
void DressRedBlockShards(engine::SceneObject& object);

}  // namespace content
