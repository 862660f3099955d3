#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <memory_resource>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

struct btDbvtNode;

namespace engine::physics {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Whether two poses differ by more than rounding.
bool Differ(const btTransform& pose, const btTransform& other);

class Solid;

/// A collider in the world's space, from when it is switched on until it is switched off.
class Shape : public Tracked {
public:
    Collider& collider;
    /// Counts the shapes as they appear, which gives contacts an order that repeats.
    const long serial;
    const int layer;

    btTransform pose = btTransform::getIdentity();
    Ref<RigidBody> body;
    bool isStale = false;
    /// Its places in the trigger tree and in the simulation.
    btDbvtNode* leaf = nullptr;
    Solid* solid = nullptr;

    /// The pool outlives every reference to the shape.
    Shape(Collider& owner, long serialNumber, std::pmr::memory_resource& pool);

    /// Reads the collider's pose, size and body again. Answers whether the size changed.
    bool Refresh();
    btConvexShape& Geometry();

private:
    void Resize();

    std::optional<btBoxShape> box_;
    std::optional<btConvexHullShape> hull_;
    Vec3 size_{-1};
};

}  // namespace engine::physics
