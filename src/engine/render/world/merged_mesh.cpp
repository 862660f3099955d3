/*
 * Bakes each mesh's placement and colour into copies of its vertices, so that different meshes can
 * share one draw call. Clearing keeps the reserved memory for the next frame.
 */
#include "engine/render/world/merged_mesh.h"

namespace engine {
namespace {

constexpr std::size_t kExpectedVertices = 48 * 1024;

}  // namespace

MergedMesh::MergedMesh() {
    mesh_.vertices.reserve(kExpectedVertices);
    mesh_.indices.reserve(2 * kExpectedVertices);
}

void MergedMesh::Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
}

void MergedMesh::Add(const Mesh& mesh, const glm::mat4x3& matrix, Color color) {
    const std::size_t first = mesh_.vertices.size();
    // The cofactors keep normals true under any stretch.
    const glm::mat3 cofactors{cross(matrix[1], matrix[2]), cross(matrix[2], matrix[0]),
                              cross(matrix[0], matrix[1])};
    // Normals are not brought back to unit length: a uniform scale of 2 makes them four times as
    // long.
    for (const Vertex& vertex : mesh.vertices) {
        mesh_.vertices.push_back(
            {matrix * Vec4{vertex.position, 1}, cofactors * vertex.normal, vertex.uv, vertex.color * color});
    }
    // With 100 vertices already joined, a mesh's index 2 becomes 102.
    for (const std::uint32_t index : mesh.indices) mesh_.indices.push_back(first + index);
}

}  // namespace engine
