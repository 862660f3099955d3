/*
 * Turns a collider into the geometry, pose and owning body that the trigger tree and the
 * simulation work with. The constructor fills in only a hull's points; `Refresh` reads the rest
 * from the scene and must run before `Geometry`, since a box does not exist until the first
 * `Resize`.
 */
#include "engine/physics/internal/shape.h"

#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

/// The library's default skin is a sixth of a digit's height, which would show.
constexpr float kSkin = 0.002f;
constexpr float kRounding = 1e-5f;

RigidBody* NearestBody(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        auto* body = object->Get<RigidBody>();
        if (body && body->IsLive()) return body;
    }
    return nullptr;
}

}  // namespace

bool Differ(const btTransform& pose, const btTransform& other) {
    const auto apart = [](const btVector3& a, const btVector3& b) {
        return a.distance2(b) > kRounding * kRounding;
    };
    // Two rows of a rotation settle the third, which is their cross product.
    return apart(pose.getOrigin(), other.getOrigin()) || apart(pose.getBasis()[0], other.getBasis()[0]) ||
           apart(pose.getBasis()[1], other.getBasis()[1]);
}

Shape::Shape(Collider& owner, long serialNumber, std::pmr::memory_resource& pool)
    : Tracked(std::allocate_shared<char>(std::pmr::polymorphic_allocator<char>(&pool))),
      collider(owner),
      serial(serialNumber),
      layer(owner.Object().layer) {
    if (const auto* convex = dynamic_cast<const ConvexCollider*>(&owner)) {
        hull_.emplace();
        hull_->setMargin(kSkin);
        // The bounds are not worked out for each point; `setLocalScaling` does it once in the
        // first `Resize`.
        for (const Vec3& point : *convex->points) hull_->addPoint(ToBullet(point), false);
    }
}

bool Shape::Refresh() {
    const SceneObject& object = collider.Object();
    // Unit bounds make a hull's size come out as the object's scale: at scale 2, `size_` is 2 on
    // each axis and doubles the points.
    const Bounds local = hull_ ? Bounds::Around(Vec3{0}, Vec3{1}) : collider.LocalBounds();
    pose = ToBullet(Vec3{object.WorldMatrix() * Vec4{local.Center(), 1}}, object.Rotation());
    body = NearestBody(&object);
    isStale = false;

    const Vec3 size = glm::max(local.Size() * object.Scale(), Vec3{4 * kSkin});
    // `size_` starts at -1, so the first call gets past this and creates the box or scales the
    // hull.
    if (distance(size, size_) < kRounding * length(size)) return false;
    size_ = size;
    Resize();
    return true;
}

void Shape::Resize() {
    if (hull_) return hull_->setLocalScaling(ToBullet(size_));
    box_.emplace(ToBullet(size_ * 0.5f));
    box_->setMargin(kSkin);
}

btConvexShape& Shape::Geometry() {
    if (hull_) return *hull_;
    return *box_;
}

}  // namespace engine::physics
