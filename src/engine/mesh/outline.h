#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A closed line with the solid on its left: anticlockwise round a shape, clockwise round a hole.
using Contour = std::vector<Vec2>;
using Outline = std::vector<Contour>;

/// The unit vector so many degrees anticlockwise from +x.
Vec2 Direction(float degrees);

/// The unit vector that points out of the solid, across an edge.
Vec2 EdgeNormal(Vec2 from, Vec2 to);
/// The normal at one end of an edge: shared with the neighbour there, unless they meet in a sharp corner.
Vec2 SoftenedNormal(Vec2 own, Vec2 neighbour);

/// These are centred on the origin.
Contour Circle(float radius, int corners);
/// With one point straight up.
Contour Star(float outerRadius, float innerRadius, int points);
Contour RoundedRectangle(Vec2 size, float radius);

/// Completes the right half of a contour, given from the bottom up, with its mirror image across x = 0.
Contour Symmetric(Contour rightHalf);

/// How far a point moves out of the solid when the edges on both sides of it move out by 1.
Vec2 Miter(const Contour& contour, std::size_t point);
/// With every edge moved out of the solid by `distance`; a negative one thins it.
Outline Grown(Outline outline, float distance);

/// Drops the points that stray less than `tolerance` from the line through those that are kept.
Contour Simplified(const Contour& contour, float tolerance);

}  // namespace engine
