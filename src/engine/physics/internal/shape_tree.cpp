#include "engine/physics/internal/shape_tree.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <random>

namespace engine::physics {
namespace {

/// A ray is cast as a ball this small.
constexpr float kRayRadius = 0.001f;
/// Below this many shapes, neither the order in which they enter nor the balance of the tree matters.
constexpr int kFewShapes = 8;

template <class Visit>
void ForEachNear(const btDbvt& tree, const btDbvtVolume& volume, Visit visit) {
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& function) : visit(function) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Shape*>(leaf->data)); }
        Visit& visit;
    } visitor(visit);
    tree.collideTV(tree.m_root, volume, visitor);
}

btDbvtVolume VolumeOf(Shape& shape) {
    btVector3 min, max;
    shape.Geometry().getAabb(shape.pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

bool Intersect(const btConvexShape& geometry, const btTransform& pose, Shape& other) {
    btGjkEpaSolver2::sResults result;
    const btVector3 firstGuess(1, 0, 0);
    const bool apart =
        btGjkEpaSolver2::Distance(&geometry, pose, &other.Geometry(), other.pose, firstGuess, result);
    return !apart && result.status == btGjkEpaSolver2::sResults::Penetrating;
}

/// The share of the way at which the ray meets the shape.
std::optional<float> Cast(Vec3 from, Vec3 to, Shape& shape) {
    const btSphereShape tip(kRayRadius);
    const btTransform start = ToBullet(from, kNoRotation);
    if (Intersect(tip, start, shape)) return std::nullopt;
    btVoronoiSimplexSolver solver;
    btGjkConvexCast cast(&tip, &shape.Geometry(), &solver);
    btConvexCast::CastResult result;
    if (!cast.calcTimeOfImpact(start, ToBullet(to, kNoRotation), shape.pose, shape.pose, result))
        return std::nullopt;
    return result.m_fraction;
}

}  // namespace

void ShapeTree::Place(Shape& shape) {
    if (shape.leaf) {
        btDbvtVolume volume = VolumeOf(shape);
        tree_.update(shape.leaf, volume);
    } else {
        entering_.push_back(&shape);
    }
    if (shape.collider.IsTrigger()) layersWithTriggers_ |= LayerRules::Bit(shape.layer);
    if (shape.body && std::ranges::find(withBodies_, &shape) == withBodies_.end())
        withBodies_.push_back(&shape);
}

/// A track is entered from one end to the other, and each shape added beside the one before would grow a
/// tree as deep as it has shapes: a level of 30,000 took seconds to enter. Many shapes at once are entered in
/// a scrambled order, and the tree is built again whenever it has doubled.
void ShapeTree::Settle() {
    if (std::ssize(entering_) > kFewShapes) std::ranges::shuffle(entering_, std::minstd_rand{});
    for (Shape* shape : entering_) shape->leaf = tree_.insert(VolumeOf(*shape), shape);
    entering_.clear();
    if (tree_.m_leaves < std::max(2 * leavesWhenBalanced_, kFewShapes)) return;
    tree_.optimizeTopDown(kFewShapes);
    leavesWhenBalanced_ = tree_.m_leaves;
}

void ShapeTree::Remove(Shape& shape) {
    if (shape.leaf) tree_.remove(shape.leaf);
    std::erase(entering_, &shape);
    leavesWhenBalanced_ = std::min(leavesWhenBalanced_, tree_.m_leaves);
    std::erase(withBodies_, &shape);
}

bool ShapeTree::CanTrigger(const Shape& shape, const Shape& other) const {
    return (shape.collider.IsTrigger() || other.collider.IsTrigger()) &&
           rules_.Meet(shape.layer, other.layer) && shape.body.Get() != other.body.Get();
}

void ShapeTree::FindTriggerOverlaps(std::vector<Overlap>& overlaps) {
    overlaps.clear();
    for (Shape* shape : withBodies_) {
        const bool meetsTriggers = (rules_.meets[shape->layer] & layersWithTriggers_) != 0;
        if (!(meetsTriggers || shape->collider.IsTrigger()) || !shape->body) continue;
        ForEachNear(tree_, shape->leaf->volume, [&](Shape& other) {
            const bool otherIsOlder = other.serial < shape->serial;
            if (other.body && otherIsOlder) return;  // That side finds the pair.
            if (!CanTrigger(*shape, other) || !Intersect(shape->Geometry(), shape->pose, other)) return;
            Shape& first = otherIsOlder ? other : *shape;
            Shape& second = otherIsOlder ? *shape : other;
            overlaps.push_back({{first.serial, second.serial}, first, second});
        });
    }
    std::ranges::sort(overlaps, {}, &Overlap::serials);
}

std::optional<RayHit> ShapeTree::Raycast(Vec3 from, Vec3 to, RayTargets targets) {
    std::optional<RayHit> nearest;
    const auto reach = btDbvtVolume::FromMM(ToBullet(glm::min(from, to)), ToBullet(glm::max(from, to)));
    ForEachNear(tree_, reach, [&](Shape& shape) {
        if ((rules_.hitByRays & LayerRules::Bit(shape.layer)) == 0) return;
        if (targets == RayTargets::Solids && shape.collider.IsTrigger()) return;
        const std::optional<float> share = Cast(from, to, shape);
        if (!share) return;
        const float hitDistance = *share * distance(from, to);
        if (!nearest || hitDistance < nearest->distance)
            nearest = {shape.collider, mix(from, to, *share), hitDistance};
    });
    return nearest;
}

}  // namespace engine::physics
