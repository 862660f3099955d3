/*
 * Collects vertices and triangle indices, edits them in place and hands out a finished mesh. Most
 * edits go through Each and return the shape, so calls can be chained. Indices come in threes, and
 * their order decides which side is the front; Scale has to preserve that when it mirrors. Bounds
 * are worked out from the vertices on request and stored only in the finished mesh.
 */
#include "engine/mesh/shape.h"

#include <utility>

namespace engine {
namespace {

constexpr float kLeastArea = 1e-10f;

// Its length is the triangle's area and its direction the side the front faces.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return cross(b - a, c - a) * 0.5f;
}

}  // namespace

Bounds Shape::Extent() const {
    if (mesh_.vertices.empty()) return {};
    Bounds extent{mesh_.vertices.front().position, mesh_.vertices.front().position};
    // Vertices count here even if no triangle uses them.
    for (const Vertex& vertex : mesh_.vertices) extent = extent.Union({vertex.position, vertex.position});
    return extent;
}

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& all = mesh_.vertices;
    // A triangle without area has no direction to face, which Facet would need. Its vertices stay
    // in the mesh.
    if (length(AreaVector(all[a].position, all[b].position, all[c].position)) < kLeastArea) return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Where two neighbouring corners coincide, as at the pole of a sphere, one half has no area and
// the other remains.
void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Shape& Shape::AddFace(std::span<const Vec3> corners, Color color) {
    // Summing the fan gives one normal for the whole face, even if some of its corners coincide.
    // Fewer than three corners leave the sum at 0 and add nothing.
    Vec3 area{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += AreaVector(corners[0], corners[i - 1], corners[i]);
    if (length(area) < kLeastArea) return *this;

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (Vec3 corner : corners)
        AddVertex({.position = corner, .normal = glm::normalize(area), .color = color});
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

Shape& Shape::Add(const Shape& other) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), other.mesh_.vertices.begin(), other.mesh_.vertices.end());
    // Indices move past the vertices already here: with four present, the other shape's index 2
    // becomes 6.
    for (std::uint32_t index : other.mesh_.indices) mesh_.indices.push_back(first + index);
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    return Each([&](Vertex& vertex) { vertex.position += offset; });
}

Shape& Shape::Turn(Vec3 degrees) {
    const Quat rotation = FromEuler(degrees);
    return Each([&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Shape& Shape::Scale(Vec3 factors) {
    // An odd number of negative factors mirrors the shape and would turn it inside out, so two
    // corners of each triangle trade places. Two negative factors are only a half turn.
    if (factors.x * factors.y * factors.z < 0) {
        for (std::size_t i = 0; i < mesh_.indices.size(); i += 3) {
            std::swap(mesh_.indices[i], mesh_.indices[i + 1]);
        }
    }
    return Each([&](Vertex& vertex) {
        vertex.position *= factors;
        // Normals divide where positions multiply, to stay square to the surface: doubling x turns
        // the direction (1, 1, 0) into (0.5, 1, 0).
        vertex.normal = Normalized(vertex.normal / factors);
    });
}

Shape& Shape::Stand() {
    return Move({0, -Extent().min.y, 0});
}

Shape& Shape::AddMirrorImage() {
    // The copy keeps this shape unscaled and gives Add a source other than the vector it is
    // growing.
    return Add(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::Paint(Color color) {
    return Each([&](Vertex& vertex) { vertex.color = color; });
}

Shape& Shape::Paint(Color bottom, Color top) {
    const Bounds extent = Extent();
    // A flat shape has no height to divide by. Otherwise, with heights from 1 to 3, a vertex at 2
    // gets an even blend.
    if (extent.Size().y <= 0) return Paint(top);
    return Each([&](Vertex& vertex) {
        vertex.color = mix(bottom, top, (vertex.position.y - extent.min.y) / extent.Size().y);
    });
}

Shape& Shape::Facet() {
    // The old mesh is taken out whole, because the new vertices go into the emptied one. Each
    // triangle gets three of its own, so twelve triangles end with 36 vertices.
    const Mesh smooth = std::exchange(mesh_, {});
    for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return smooth.vertices[smooth.indices[i + n]]; };
        const Vec3 area = AreaVector(corner(0).position, corner(1).position, corner(2).position);
        for (std::size_t n = 0; n < 3; ++n) {
            Vertex vertex = corner(n);
            vertex.normal = glm::normalize(area);
            mesh_.indices.push_back(AddVertex(vertex));
        }
    }
    return *this;
}

MeshRef Shape::Finish() const {
    // A copy, so later edits to this shape do not reach the finished mesh.
    auto mesh = std::make_shared<Mesh>(mesh_);
    mesh->bounds = Extent();
    return mesh;
}

}  // namespace engine
