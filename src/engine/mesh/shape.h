#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine {

/// A mesh in the making. A triangle's front is the side to which cross(b - a, c - a) points.
class Shape {
public:
    const std::vector<Vertex>& Vertices() const { return mesh_.vertices; }
    Bounds Extent() const;

    /// Answers the new vertex's index.
    std::uint32_t AddVertex(const Vertex& vertex);
    /// Leaves out a triangle that has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// A flat, convex face.
    Shape& AddFace(std::span<const Vec3> corners, Color color = kWhite);
    Shape& Add(const Shape& other);

    Shape& Move(Vec3 offset);
    /// About the origin, by Euler angles.
    Shape& Turn(Vec3 degrees);
    /// About the origin. A negative factor mirrors the shape, which stays the right side out.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    /// Moves the shape up or down until its lowest point is at y = 0.
    Shape& Stand();
    /// Adds the mirror image across x = 0.
    Shape& AddMirrorImage();

    Shape& Paint(Color color);
    /// A blend from the shape's lowest point to its highest.
    Shape& Paint(Color bottom, Color top);
    /// Gives each triangle a normal of its own, for a cut look.
    Shape& Facet();
    /// Changes every vertex by `edit(Vertex&)`.
    template <class Edit>
    Shape& Each(Edit edit) {
        for (Vertex& vertex : mesh_.vertices) edit(vertex);
        return *this;
    }

    MeshRef Finish() const;

private:
    Mesh mesh_;
};

}  // namespace engine
