#pragma once

#include <vector>

#include "engine/mesh/shape.h"

/// White shapes, centred on the origin unless they say otherwise. The round ones have y as their axis.
namespace engine {

Shape Box(Vec3 size);

/// A box whose edges are cut back by `bevel` and shaded as if they were round.
Shape RoundedBox(Vec3 size, float bevel);

/// Spins a profile of (radius, height) points about the y axis. A profile that climbs faces outward. Gentle
/// bends are shaded smoothly and sharp ones stay sharp.
Shape Lathe(const std::vector<Vec2>& profile, int segments);

/// These three stand on the origin and are open beneath.
Shape Cylinder(float radius, float height, int segments);
Shape Cone(float radius, float height, int segments);
/// A cylinder with a rounded top edge.
Shape Puck(float radius, float height, float bevel, int segments);

Shape Sphere(float radius, int segments);

/// A flat ring that faces up; with no inner radius, a disc.
Shape Ring(float innerRadius, float outerRadius, int segments);

/// A tube bent about the z axis, from +x through +y for so many degrees. Its ends are open.
Shape Arc(float radius, float tubeRadius, float degrees, int segments, int sides);

/// A rectangle that faces up, between two (x, z) corners, the lesser first.
Shape Tile(Vec2 min, Vec2 max);

}  // namespace engine
