/*
 * Turns flat outlines into triangle meshes, either a single face or a slab with depth. The GLU
 * tessellator cuts the outline into loose triangles, and Fill joins their equal corners into
 * shared vertices. Extrude moves that face to the near side, mirrors it for the back and then runs
 * walls along each contour. Walls bring vertices of their own even where they touch a face, so the
 * two can differ in colour.
 */
#include "engine/mesh/extrusion.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <deque>

#include "engine/base/owned.h"

namespace engine {
namespace {

/// Cuts an outline into triangles.
class Tessellator {
public:
    /// Three corners for each triangle, clockwise.
    static std::vector<Vec2> Triangles(const Outline& outline) {
        const Owned<GLUtesselator, gluDeleteTess> glu{gluNewTess()};
        // The _DATA callbacks receive the pointer given to gluTessBeginPolygon as their last
        // argument, which is how these static functions reach the tessellator object.
        gluTessCallback(glu.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&OnCorner));
        gluTessCallback(glu.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&OnCrossing));
        // Asking for edge flags rules out fans and strips.
        gluTessCallback(glu.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(+[](GLboolean) {}));
        // Contours that overlap in the same direction merge, while a clockwise hole inside an
        // anticlockwise shape sums to 1 - 1 = 0 and stays empty.
        gluTessProperty(glu.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
        // Triangles come out anticlockwise as seen from the tip of this normal, so they are
        // clockwise in the outline's own plane and face -z.
        gluTessNormal(glu.get(), 0, 0, -1);

        Tessellator self;
        gluTessBeginPolygon(glu.get(), &self);
        for (const Contour& contour : outline) {
            gluTessBeginContour(glu.get());
            for (Vec2 point : contour) {
                // The pointer serves both as the coordinates and as the vertex's data, so OnCorner
                // gets the same three numbers back.
                double* kept = self.Keep(point.x, point.y);
                gluTessVertex(glu.get(), kept, kept);
            }
            gluTessEndContour(glu.get());
        }
        gluTessEndPolygon(glu.get());
        // A member of a local is not moved implicitly on return; without std::move the corners
        // would be copied.
        return std::move(self.corners_);
    }

private:
    static void OnCorner(const double* point, Tessellator* self) {
        self->corners_.emplace_back(point[0], point[1]);
    }
    // Called where edges cross or points fall together. The new vertex needs only a position, so
    // the neighbours and their weights go unused.
    static void OnCrossing(const double* point, void**, const float*, void** made, Tessellator* self) {
        *made = self->Keep(point[0], point[1]);
    }
    // A deque leaves its elements in place as it grows at the end; a vector could move them and
    // break the pointers already handed out.
    double* Keep(double x, double y) { return points_.emplace_back(std::array{x, y, 0.0}).data(); }

    /// The library holds on to their addresses until the polygon ends.
    std::deque<std::array<double, 3>> points_;
    std::vector<Vec2> corners_;
};

/// One line of vertices along a contour.
struct Rim {
    float z;
    /// 0 on a wall; on a face, the z of its normal.
    float facing;
};

// The rims run from -z to +z, which AddWalls needs for its quads to face outward. Depth 1 and
// bevel 0.1 give z = -0.5, -0.4, 0.4 and 0.5, the outer two on the faces. The order holds while
// the bevel is at most half the depth.
std::vector<Rim> RimsOf(const Extrusion& style) {
    const float half = style.depth / 2;
    if (style.bevel <= 0) return {{-half, 0}, {half, 0}};
    if (!style.hasBack) return {{-half, -1}, {style.bevel - half, 0}, {half, 0}};
    return {{-half, -1}, {style.bevel - half, 0}, {half - style.bevel, 0}, {half, 1}};
}

void AddWalls(Shape& slab, const Contour& contour, const Extrusion& style) {
    const std::vector<Rim> rims = RimsOf(style);
    const auto addColumn = [&](Vec2 point, Vec2 miter, Vec2 normal) {
        const auto first = static_cast<std::uint32_t>(slab.Vertices().size());
        for (const Rim& rim : rims) {
            const bool onFace = rim.facing != 0;
            // A rim on a face stays on the outline, where it meets the face's edge, and a wall rim
            // is pushed out. Blending their normals across the bevel makes it look round.
            slab.AddVertex({.position = {onFace ? point : point + miter * style.bevel, rim.z},
                            .normal = onFace ? kForward * rim.facing : Vec3{normal, 0},
                            .color = onFace ? style.faceColor : style.wallColor});
        }
        return first;
    };

    // A smooth point has one column of vertices; a corner has one for each of its edges.
    const std::size_t count = contour.size();
    // For each point, the first vertex of the column that ends the edge before it, and below, of
    // the one that starts the edge after it.
    std::vector<std::uint32_t> arriving(count);
    std::vector<std::uint32_t> leaving(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(contour[(i + count - 1) % count], contour[i]);
        const Vec2 after = EdgeNormal(contour[i], contour[(i + 1) % count]);
        const Vec2 miter = Miter(contour, i);
        const Vec2 in = SoftenedNormal(before, after);
        const Vec2 out = SoftenedNormal(after, before);
        arriving[i] = addColumn(contour[i], miter, in);
        // Exact comparison works because a soft bend computes the same sum from either side. A
        // square gets eight columns, a circle of twelve corners only twelve.
        leaving[i] = in == out ? arriving[i] : addColumn(contour[i], miter, out);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t from = leaving[i];
        const std::uint32_t to = arriving[(i + 1) % count];
        for (std::uint32_t rim = 0; rim + 1 < rims.size(); ++rim) {
            // For an edge toward +x, cross(+x, +z) is -y, the same side EdgeNormal gives.
            slab.AddQuad(from + rim, to + rim, to + rim + 1, from + rim + 1);
        }
    }
}

}  // namespace

Shape Fill(const Outline& outline) {
    Shape face;
    const auto indexOf = [&](Vec2 corner) {
        const Vec3 position{corner, 0};
        // Corners at one point come from the same stored numbers, so exact equality finds them.
        // The search is linear, which makes the cost grow with the square of the vertex count.
        const auto found = std::ranges::find(face.Vertices(), position, &Vertex::position);
        if (found == face.Vertices().end())
            return face.AddVertex({.position = position, .normal = -kForward});
        return static_cast<std::uint32_t>(found - face.Vertices().begin());
    };
    const std::vector<Vec2> corners = Tessellator::Triangles(outline);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        // Braces evaluate from left to right, so new vertices are added in corner order; as plain
        // call arguments their order would be unspecified.
        const std::array triangle{indexOf(corners[i]), indexOf(corners[i + 1]), indexOf(corners[i + 2])};
        face.AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
    return face;
}

Shape Extrude(const Outline& outline, const Extrusion& style) {
    Shape slab = Fill(outline).Paint(style.faceColor).Move({0, 0, -style.depth / 2});
    // The mirroring has to follow the move, to carry z = -depth / 2 to +depth / 2, and precede the
    // walls, which would otherwise be doubled. Scale also turns the copy's triangles round to face
    // +z.
    if (style.hasBack) slab.Add(Shape(slab).Scale({1, 1, -1}));
    for (const Contour& contour : outline) AddWalls(slab, contour, style);
    return slab;
}

}  // namespace engine
