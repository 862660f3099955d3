/*
 * Breaks a box into convex pieces by giving each piece the space nearest to its own seed point.
 * Shatter scatters one seed in each cell of a grid, then cuts a fresh box once for each other
 * seed. A solid in progress is just a list of faces, each a loop of corners whose order sets its
 * front. ShardOf turns the result into a mesh about its own middle.
 */
#include "engine/mesh/shatter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

/// How far a shard's seed point may stray from the middle of its cell, in cells.
constexpr float kJitter = 0.42f;
// Two faces that share an edge each compute its cut point, perhaps from opposite ends, so rounding
// can make them differ slightly.
constexpr float kSamePoint = 1e-5f;

using Face = std::vector<Vec3>;
using Solid = std::vector<Face>;

void AddIfNew(std::vector<Vec3>& points, Vec3 point) {
    if (std::ranges::none_of(points, [&](Vec3 other) { return distance(point, other) < kSamePoint; })) {
        points.push_back(point);
    }
}

Vec3 Middle(const std::vector<Vec3>& points) {
    Vec3 sum{0};
    for (Vec3 point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// Orders the corners of a convex face so that its front looks along the normal.
Face Wound(Face corners, Vec3 normal) {
    // Angles are measured about the middle, from u toward v. As v is cross(normal, u), rising
    // angles run anticlockwise seen from the normal's tip, which makes that side the front.
    const Vec3 middle = Middle(corners);
    const Vec3 u = corners.front() - middle;
    const Vec3 v = cross(normal, u);
    std::ranges::sort(corners, {}, [&](Vec3 corner) {
        return std::atan2(dot(corner - middle, v), dot(corner - middle, u));
    });
    return corners;
}

/// What lies behind a plane, closed by a new face.
Solid Cut(const Solid& solid, Vec3 onPlane, Vec3 normal) {
    Solid rest;
    Face lid;
    for (const Face& face : solid) {
        Face kept;
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vec3 from = face[i];
            const Vec3 to = face[(i + 1) % face.size()];
            const float fromHeight = dot(from - onPlane, normal);
            const float toHeight = dot(to - onPlane, normal);
            // A corner exactly on the plane counts as behind it.
            if (fromHeight <= 0) kept.push_back(from);
            if ((fromHeight <= 0) == (toHeight <= 0)) continue;
            // Heights 1 and -3 give 1 / 4, a quarter of the way. The divisor cannot be 0, as just
            // one of the two heights is above 0.
            kept.push_back(mix(from, to, fromHeight / (fromHeight - toHeight)));
            AddIfNew(lid, kept.back());
        }
        if (kept.size() >= 3) rest.push_back(std::move(kept));
    }
    // Cut points gather face by face, in no useful order, so the lid must be wound. A plane that
    // misses the solid leaves no lid.
    if (lid.size() >= 3) rest.push_back(Wound(std::move(lid), normal));
    return rest;
}

Solid WholeBox(Vec3 size) {
    Solid box;
    for (Vec3 axis : {kRight, kUp, kForward}) {
        // Shifting the axis's components round gives the other two axes: for x, u lies along y and
        // v along z.
        const Vec3 u = Vec3{axis.z, axis.x, axis.y} * size * 0.5f;
        const Vec3 v = Vec3{axis.y, axis.z, axis.x} * size * 0.5f;
        for (Vec3 normal : {axis, -axis}) {
            const Vec3 middle = normal * size * 0.5f;
            box.push_back(Wound({middle + u + v, middle + u - v, middle - u + v, middle - u - v}, normal));
        }
    }
    return box;
}

std::vector<Vec3> SeedPoints(Vec3 size, glm::ivec3 counts, unsigned seed) {
    Dice dice(seed);
    std::vector<Vec3> points;
    for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
        // x runs fastest: with counts (2, 3, 4), i = 7 lands in cell (1, 0, 1).
        Vec3 cell{i % counts.x, i / counts.x % counts.y, i / (counts.x * counts.y)};
        // A jitter below half a cell keeps each seed within its own cell, so no two coincide.
        for (int axis = 0; axis < 3; ++axis) cell[axis] += 0.5f + dice.Range(-kJitter, kJitter);
        points.push_back((cell / Vec3{counts} - 0.5f) * size);
    }
    return points;
}

Shard ShardOf(const Solid& solid) {
    Shard shard;
    for (const Face& face : solid) {
        shard.shape.AddFace(face);
        for (Vec3 corner : face) AddIfNew(shard.corners, corner);
    }
    // The middle is the mean of the distinct corners, so it must wait until they are gathered;
    // shape and corners then shift by the same amount.
    shard.center = Middle(shard.corners);
    shard.shape.Move(-shard.center);
    for (Vec3& corner : shard.corners) corner -= shard.center;
    return shard;
}

}  // namespace

std::vector<Shard> Shatter(Vec3 size, glm::ivec3 counts, unsigned seed) {
    // A shard is all of the box that is nearer to its own seed point than to any other.
    const std::vector<Vec3> points = SeedPoints(size, counts, seed);
    std::vector<Shard> shards;
    for (Vec3 own : points) {
        Solid solid = WholeBox(size);
        for (Vec3 other : points) {
            // The plane halfway between two seeds faces the other one, so what lies behind it is
            // nearer to this seed.
            if (other != own) solid = Cut(solid, (own + other) * 0.5f, Normalized(other - own));
        }
        shards.push_back(ShardOf(solid));
    }
    return shards;
}

}  // namespace engine
