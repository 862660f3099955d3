#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape that follows its object's pose and scale, and belongs to the nearest rigid body at or above it.
/// Switched off (`SetEnabled`), it gets no more contacts, not even the rest of this step's, and no exit.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    /// A trigger reports what overlaps it, and stops nothing.
    void SetTrigger(bool isTrigger);

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

private:
    bool isTrigger_ = false;
};

/// A change of its fields takes hold when the object next moves or the collider is next switched on.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCenter = Vec3{0})
        : center(boxCenter), size(boxSize) {}
    Bounds LocalBounds() const override { return Bounds::Around(center, size); }
};

/// The convex hull of some points, which copies of a model share.
class ConvexCollider : public Collider {
public:
    using Points = std::shared_ptr<const std::vector<Vec3>>;

    const Points points;

    explicit ConvexCollider(Points hullPoints) : points(std::move(hullPoints)) {}
    Bounds LocalBounds() const override;
};

/// The start of a solid contact, as one of its two sides sees it.
struct Collision {
    SceneObject& other;
    /// Points away from the other side.
    Vec3 normal;
    /// This side's velocity just before the contact changed it.
    Vec3 impactVelocity;
};

}  // namespace engine
