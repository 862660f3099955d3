#pragma once

#include "engine/render/label_3d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

/// An obstacle stands on its object's origin, centred in x and z. Flags, boxes and glass walls have one
/// renderer on the object itself, and whatever else they show goes when that renderer is switched off.
namespace content {

inline constexpr float kFlagHeight = 0.62f;
inline constexpr float kFlagWidth = 0.8f;
inline constexpr float kBoxHeight = 0.36f;
inline constexpr float kGlassWallHeight = 0.8f;
inline constexpr float kGlassWallDepth = 0.08f;
inline const engine::Vec3 kRedBlockSize{0.42f, 0.34f, 0.3f};
inline constexpr float kSawRadius = 0.24f;
inline constexpr float kSawThickness = 0.06f;

struct ObstacleParts {
    engine::Label3D& label;
    engine::ParticleSystem& burst;
};

enum class FlagKind { Plus, Minus };

/// A waving banner between two poles.
ObstacleParts DressFlag(engine::SceneObject& object, FlagKind kind, float width = kFlagWidth);

enum class BoxKind { Minus, Cutter };

/// The model is 1 deep, so that the object's local z scale is the box's depth.
ObstacleParts DressBox(engine::SceneObject& object, BoxKind kind, float width);

/// A pane in the colour of its `place` in the row, from 0. Its shards are children with kinematic bodies;
/// they show, and turn solid, when the pane's renderer is switched off.
engine::Label3D& DressGlassWall(engine::SceneObject& object, int place, float width);

/// Lines of a crack on a glass wall's face, switched off, about the height where the runner's middle meets
/// it.
engine::SceneObject& DressWallCrack(engine::SceneObject& object);

/// The block while it is whole. See `DressRedBlockShards` for the rest.
void DressRedBlock(engine::SceneObject& object);

enum class SawKind { Cutting, Breaking };

/// A spinning blade that faces the runner, with its hub a little above the origin. It reaches `kSawRadius` to
/// each side.
void DressSaw(engine::SceneObject& object, SawKind kind);

/// The slot in the ground along which a saw slides, `length` long in x and centred on the object.
void DressSawRail(engine::SceneObject& object, float length);

}  // namespace content
