/*
 * Builds basic solids from a few shared parts. Round shapes are grids of vertices, mostly a
 * profile that Lathe spins in bands, while the box is put together from flat faces, edge strips
 * and corner triangles. Which way a surface faces follows from the order of its rows and columns
 * or, for the box, from a test against the origin.
 */
#include "engine/mesh/solids.h"

#include <array>
#include <cmath>

#include "engine/mesh/outline.h"

namespace engine {
namespace {

/// Joins rows of vertices into a surface. `vertexAt(row, column)` is asked for both ends of each range.
template <class VertexAt>
Shape Grid(int rows, int columns, VertexAt vertexAt) {
    Shape grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t here = grid.AddVertex(vertexAt(row, column));
            // With 4 columns, vertex 7 has vertex 2 below it and joins the quad 1, 6, 7, 2. In the
            // first row the subtraction wraps round, but the result goes unused.
            const std::uint32_t below = here - columns - 1;
            // The front is the side of cross(row step, column step), so callers choose the
            // direction of their rows and columns to match.
            if (row > 0 && column > 0) grid.AddQuad(below - 1, here - 1, here, below);
        }
    }
    return grid;
}

/// Adds a face of a convex shape round the origin, whichever way its corners are listed.
void AddOutward(Shape& shape, std::vector<Vertex> corners) {
    const Vec3 first = corners[0].position;
    // With the origin inside the shape, an outward front points the same way as a corner's
    // position. This holds only before the shape is moved.
    const bool outward = dot(cross(corners[1].position - first, corners[2].position - first), first) > 0;
    const std::uint32_t base = shape.AddVertex(corners[0]);
    for (std::uint32_t i = 1; i < corners.size(); ++i) {
        const std::uint32_t last = shape.AddVertex(corners[i]);
        if (i >= 2) shape.AddTriangle(base, outward ? last - 1 : last, outward ? last : last - 1);
    }
}

}  // namespace

Shape Box(Vec3 size) {
    // With no bevel, the corner triangles and edge strips are skipped and six faces remain.
    return RoundedBox(size, 0);
}

Shape RoundedBox(Vec3 size, float bevel) {
    // Each corner of the box becomes three vertices, one on each face that meets there.
    const auto onFace = [&](Vec3 corner, int axis) {
        Vec3 normal{0};
        normal[axis] = corner[axis];
        // The corner reaches the full half size along its face's axis and stops short by the bevel
        // along the others. Size 2 and bevel 0.1 put corner (1, 1, 1) on the x face at (1, 0.9,
        // 0.9).
        return Vertex{.position = corner * (size * 0.5f - bevel) + normal * bevel, .normal = normal};
    };
    const auto flipped = [](Vec3 corner, int axis) {
        corner[axis] = -corner[axis];
        return corner;
    };

    Shape box;
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 corner{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
        if (bevel > 0) AddOutward(box, {onFace(corner, 0), onFace(corner, 1), onFace(corner, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // Of the four corners of a face, only the one positive along both other axes draws it,
            // so each face appears once.
            if (corner[u] > 0 && corner[v] > 0) {
                AddOutward(box,
                           {onFace(corner, axis), onFace(flipped(corner, u), axis),
                            onFace(flipped(flipped(corner, u), v), axis), onFace(flipped(corner, v), axis)});
            }
            // Each edge is drawn from its positive end only. The strip joins the two faces that
            // meet there, and their differing normals shade it round.
            if (bevel > 0 && corner[axis] > 0) {
                const Vec3 other = flipped(corner, axis);
                AddOutward(box, {onFace(corner, u), onFace(other, u), onFace(other, v), onFace(corner, v)});
            }
        }
    }
    return box;
}

Shape Lathe(const std::vector<Vec2>& profile, int segments) {
    const auto normalOf = [&](std::size_t edge) { return EdgeNormal(profile[edge], profile[edge + 1]); };
    Shape solid;
    // Each stretch of the profile is a band with its own vertices, so a sharp bend can carry two
    // normals at one point.
    for (std::size_t edge = 0; edge + 1 < profile.size(); ++edge) {
        const Vec2 own = normalOf(edge);
        const std::array normals{edge > 0 ? SoftenedNormal(own, normalOf(edge - 1)) : own,
                                 edge + 2 < profile.size() ? SoftenedNormal(own, normalOf(edge + 1)) : own};
        solid.Add(Grid(1, segments, [&](int end, int segment) {
            // Turning from +x toward +z makes a climbing profile face outward. A point with radius
            // 0 draws the whole row together, and the empty halves of its quads are left out.
            const Vec2 out = Direction(360.0f * segment / segments);
            const auto spun = [&](Vec2 point) { return Vec3{point.x * out.x, point.y, point.x * out.y}; };
            return Vertex{.position = spun(profile[edge + end]), .normal = spun(normals[end])};
        }));
    }
    return solid;
}

Shape Cylinder(float radius, float height, int segments) {
    // The last stretch runs inward at full height and closes the top; its right angle with the
    // wall stays sharp.
    return Lathe({{radius, 0}, {radius, height}, {0, height}}, segments);
}

Shape Cone(float radius, float height, int segments) {
    return Lathe({{radius, 0}, {0, height}}, segments);
}

Shape Puck(float radius, float height, float bevel, int segments) {
    return Lathe({{radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}}, segments)
        .Each([&](Vertex& vertex) {
            // The 45-degree bend is gentle enough for Lathe to soften, which would tilt the
            // normals round the flat top. Lathe passes heights through unchanged, so the exact
            // comparison finds the top vertices.
            if (vertex.position.y == height) vertex.normal = kUp;
        });
}

Shape Sphere(float radius, int segments) {
    const int rows = (segments + 1) / 2;
    return Grid(rows, segments, [&](int row, int segment) {
        const Vec2 rise = Direction(180.0f * row / rows - 90);
        // The cosine of 90 degrees is not quite 0 in floats, so the first and last rows are set to
        // 0 to meet exactly at the poles.
        const Vec2 out = Direction(360.0f * segment / segments) * (row % rows == 0 ? 0 : rise.x);
        const Vec3 normal{out.x, rise.y, out.y};
        return Vertex{.position = normal * radius, .normal = normal};
    });
}

Shape Ring(float innerRadius, float outerRadius, int segments) {
    // Running from the outer radius to the inner makes the profile's normal point up.
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, segments);
}

Shape Arc(float radius, float tubeRadius, float degrees, int segments, int sides) {
    return Grid(segments, sides, [&](int segment, int side) {
        // For positive degrees, the rows advance along the bend and the columns from outward
        // toward +z, which puts the front outside the tube.
        const Vec3 out{Direction(degrees * segment / segments), 0};
        const Vec2 round = Direction(360.0f * side / sides);
        const Vec3 normal = out * round.x + kForward * round.y;
        return Vertex{.position = out * radius + normal * tubeRadius, .normal = normal};
    });
}

Shape Tile(Vec2 min, Vec2 max) {
    // This order runs first along +z and then +x, and cross(+z, +x) is +y, so the front looks up.
    return Shape().AddFace(
        std::array<Vec3, 4>{{{min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y}}});
}

}  // namespace engine
