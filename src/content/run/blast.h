#pragma once

#include "engine/scene/scene_object.h"

namespace content {

struct Blast {
    float force;
    float radius;
    /// How far below the model it seems to come from. Small against the model, it fans the shards out; large,
    /// it sends them up in a column.
    float depth;
};

/// Gives a model of that size, which is built in shards, its `MeshBreaker` and a spray of chips at each
/// break.
void AddBlast(engine::SceneObject& model, const Blast& blast, engine::Color chipColor, engine::Vec3 size);

}  // namespace content
