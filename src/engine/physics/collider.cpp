/*
 * Keeps physics told of colliders switched on, moved or switched off. Moves are passed on only
 * while live, since physics holds a shape for a collider just between `Add` and `Remove`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    if (IsLive()) Physics::Get().NoteMoved(*this);
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

void Collider::OnEnable() {
    Physics::Get().Add(*this);
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
}

void Collider::OnPoseChanged() {
    if (IsLive()) Physics::Get().NoteMoved(*this);
}

Bounds ConvexCollider::LocalBounds() const {
    // Starts from the first point, so the hull needs at least one.
    Bounds bounds{points->front(), points->front()};
    for (const Vec3& point : *points) bounds = bounds.Union({point, point});
    return bounds;
}

}  // namespace engine
