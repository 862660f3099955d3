/*
 * Checks solids, shards and extruded letters by measuring them instead of comparing vertices.
 * ForEachTriangle walks a finished mesh and Volume adds up what it yields, so a missing face or a
 * wrong winding shows as a wrong number.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/mesh/extrusion.h"
#include "engine/mesh/lettering.h"
#include "engine/mesh/shatter.h"
#include "engine/mesh/solids.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <class Visit>
void ForEachTriangle(const Shape& shape, Visit visit) {
    const MeshRef mesh = shape.Finish();
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]]; };
        const Vec3 first = corner(0).position;
        visit(first, cross(corner(1).position - first, corner(2).position - first) / 2.0f,
              corner(0).normal + corner(1).normal + corner(2).normal);
    }
}

/// Right only for a shape that is closed and the right side out.
float Volume(Shape shape) {
    float volume = 0;
    // Sums the signed tetrahedra between the origin and the triangles. Without the move, faces in
    // a plane through the origin, such as the lathe's base, would add 0 and could be missing
    // unnoticed.
    ForEachTriangle(shape.Move({3, 5, 7}),
                    [&](Vec3 corner, Vec3 area, Vec3) { volume += dot(corner, area) / 3; });
    return volume;
}

TEST(Mesh, SolidsAreClosedAndFaceTheWayTheyAreLit) {
    Contour hole = Circle(0.5f, 64);
    // Running against the outer circle is what makes this contour a hole.
    std::ranges::reverse(hole);
    // Volumes are those of the ideal solids: the ring has 2 * pi^2 * 2 * 0.5^2 = pi^2. The 1%
    // allows for 64 flat sides.
    const std::tuple<const char*, Shape, float> solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.02f), 6},
        {"mirrored box", Box({1, 2, 3}).Turn({10, 20, 30}).Scale({-2, 1, 1}), 12},
        {"faceted sphere", Sphere(1, 64).Facet(), 4 * kPi / 3},
        {"lathe", Lathe({{0, 0}, {1, 0}, {0, 3}}, 64), kPi},
        {"full arc", Arc(2, 0.5f, 360, 64, 64), kPi * kPi},
        {"washer", Extrude({Circle(1, 64), hole}, {.depth = 2}), 1.5f * kPi},
        {"bevelled slab", Extrude({Symmetric({{1, 0}, {1, 2}})}, {.depth = 1, .bevel = 0.1f}), 4.75f},
    };
    for (const auto& [name, shape, volume] : solids) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f);
        ForEachTriangle(shape, [](Vec3, Vec3 area, Vec3 normal) { ASSERT_GT(dot(area, normal), 0); });
    }
}

TEST(Mesh, ShardsFillTheirBoxExactly) {
    const std::vector<Shard> shards = Shatter({2, 1, 0.5f}, {4, 3, 2}, 5);
    float volume = 0;
    for (const Shard& shard : shards) {
        volume += Volume(shard.shape);
        for (const Vec3& corner : shard.corners) {
            // Measures how far a corner sticks out of the half box; inside it, the clamped
            // difference is 0.
            EXPECT_LT(length(glm::max(glm::abs(shard.center + corner) - Vec3{1, 0.5f, 0.25f}, 0.0f)), 1e-4f);
        }
    }
    EXPECT_EQ(shards.size(), 24u);
    EXPECT_NEAR(volume, 1, 1e-3f);
}

TEST(Mesh, LetteringKeepsItsHolesAndItsSizeWhenSimplified) {
    const Outline fine = Lettering("80", 1, 1.2f, 0.0001f);
    const Outline coarse = Lettering("80", 1, 1.2f, 0.01f);
    const Shape slab = Extrude(coarse, {.depth = 1});

    // Three contours for the 8 and two for the 0.
    EXPECT_EQ(coarse.size(), 5u);
    EXPECT_LT(Fill(coarse).Vertices().size(), Fill(fine).Vertices().size() / 2);
    EXPECT_NEAR(Volume(slab), Volume(Extrude(fine, {.depth = 1})), 0.03f);
    EXPECT_LT(distance(slab.Extent().max, Vec3{0.6f, 0.5f, 0.5f}), 0.02f);
}

}  // namespace
}  // namespace engine
