/*
 * Builds the particle meshes from a few fixed points, or from a filled star for the spark.
 */
#include "engine/render/world/particle_meshes.h"

#include <array>

#include "engine/mesh/extrusion.h"

namespace engine {
namespace {

using Triangle = std::array<Vec3, 3>;

MeshRef FlatShaded(std::initializer_list<Triangle> triangles) {
    Shape shape;
    for (const Triangle& triangle : triangles) shape.AddFace(triangle);
    return shape.Finish();
}

}  // namespace

MeshRef MakeChunkMesh() {
    // Two three-sided pyramids share the ring a, b, c. The lower faces run round it the other way,
    // so that all six face outward.
    const Vec3 top{0.1f, 0.6f, 0}, bottom{0, -0.5f, 0.1f};
    const Vec3 a{0, 0, 0.6f}, b{0.55f, 0.1f, -0.3f}, c{-0.55f, -0.1f, -0.3f};
    return FlatShaded(
        {{top, a, b}, {top, b, c}, {top, c, a}, {bottom, b, a}, {bottom, c, b}, {bottom, a, c}});
}

MeshRef MakeConfettiMesh() {
    const Vec3 a{-0.5f, -0.3f, 0}, b{-0.5f, 0.3f, 0}, c{0.5f, 0.3f, 0}, d{0.5f, -0.3f, 0};
    // Each triangle comes in both windings, so that culling back faces leaves the sheet visible
    // from either side.
    return FlatShaded({{a, b, c}, {a, c, d}, {a, c, b}, {a, d, c}});
}

MeshRef MakeSparkMesh() {
    return Fill({Star(0.5f, 0.16f, 4)}).Finish();
}

}  // namespace engine
