#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/physics.h"

namespace engine::physics {

/// Two shapes that overlap, the older one first.
struct Overlap {
    std::pair<long, long> serials;
    Ref<Shape> first;
    Ref<Shape> second;
};

/// Every shape by where it is, for triggers and rays. A query costs the same however long the track.
class ShapeTree {
public:
    explicit ShapeTree(const LayerRules& rules) : rules_(rules) {}

    /// Moves the shape, or has it enter with the next `Settle`, which must come before any query.
    void Place(Shape& shape);
    void Settle();
    void Remove(Shape& shape);

    /// The overlaps in which one side is a trigger and one has a body, ordered by their serials.
    void FindTriggerOverlaps(std::vector<Overlap>& overlaps);
    std::optional<RayHit> Raycast(Vec3 from, Vec3 to, RayTargets targets);

private:
    bool CanTrigger(const Shape& shape, const Shape& other) const;

    const LayerRules& rules_;
    btDbvt tree_;
    std::vector<Shape*> entering_;
    int leavesWhenBalanced_ = 0;
    std::vector<Shape*> withBodies_;
    std::uint32_t layersWithTriggers_ = 0;
};

}  // namespace engine::physics
