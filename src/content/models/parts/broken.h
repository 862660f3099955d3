#pragma once

#include "content/models/parts/kit.h"
#include "engine/mesh/shatter.h"
#include "engine/physics/collider.h"

namespace content::models {

/// A shard as all copies of its model share it.
struct Piece {
    Vec3 center;
    MeshRef mesh;
    ConvexCollider::Points hull;
};

/// What a shard is painted as. Either way it is pale, for a material to colour.
enum class Stuff { Solid, Glass };

/// The pieces of a box that stands on the origin, each shrunk to `fill` of its size.
std::vector<Piece> BreakBox(Vec3 size, glm::ivec3 counts, float fill, Stuff stuff);

/// Adds a child for each piece, and answers their renderers and colliders.
std::vector<Ref<Component>> AddPieces(SceneObject& object, const std::vector<Piece>& pieces,
                                      const MaterialRef& material, bool switchedOn);

}  // namespace content::models
