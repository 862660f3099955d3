#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

/// Each adds one particle system to the object, and answers it.
namespace content {

/// A twinkle round a number that has grown.
engine::ParticleSystem& AddAbsorbSparkle(engine::SceneObject& object);

/// Chips that fly off the runner.
engine::ParticleSystem& AddBlueChunks(engine::SceneObject& object);

/// Chips of one colour, from something about `size` large that has broken.
engine::ParticleSystem& AddBurst(engine::SceneObject& object, engine::Color color, engine::Vec3 size);

/// Plays when its object is switched on.
engine::ParticleSystem& AddConfetti(engine::SceneObject& object);

/// Streaks that rush past from `Play` to `Stop`, for a child of the camera at its origin.
engine::ParticleSystem& AddSpeedLines(engine::SceneObject& object);

}  // namespace content
