/*
 * Ties colliders, the trigger tree and the simulation together and tells components what met.
 * Switching on, moving or regrouping a collider only marks its shape stale; `RefreshStaleShapes`
 * later brings the tree and the simulation up to date. `Step` compares its sorted contacts with
 * the last step's to tell what is new, and calls handlers only once both lists are complete, since
 * handlers may change the scene.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

#include "engine/physics/internal/shape_tree.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using physics::Overlap;
using physics::Shape;
using physics::Solid;
using physics::Touch;

constexpr std::size_t kExpectedContacts = 256;

// Searches by halves, so the list must be sorted by serials, as `FindTriggerOverlaps` and
// `Simulation::Step` leave it.
template <class Contact>
bool Holds(const std::vector<Contact>& sorted, const Contact& contact) {
    return std::ranges::binary_search(sorted, contact.serials, {}, &Contact::serials);
}

// By index, because a handler may add components.
template <class Tell>
void TellComponents(const SceneObject& object, Tell tell) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (object.Components()[i]->IsLive()) tell(*object.Components()[i]);
    }
}

// A handler may switch either collider off, which ends its shape and with it the rest of the report.
void Report(const Overlap& overlap, void (Component::*handler)(Collider&)) {
    for (const auto& [own, other] :
         {std::pair{overlap.first, overlap.second}, {overlap.second, overlap.first}}) {
        if (!own || !other) return;
        Collider& otherCollider = other->collider;
        TellComponents(own->collider.Object(),
                       [&](Component& component) { (component.*handler)(otherCollider); });
    }
}

void ReportCollision(const Solid* own, const Solid* other, Vec3 normal) {
    if (!own || !other) return;
    const Collision collision{*other->object, normal, own->VelocityBeforeStep()};
    TellComponents(*own->object, [&](Component& component) { component.OnCollisionEnter(collision); });
}

}  // namespace

// Members are destroyed in reverse, so their order counts: the contact lists, the simulation and
// the tree go before the shapes they refer to, and the pool goes after everything that uses its
// memory.
struct Physics::Parts {
    LayerRules rules;
    /// Colliders are switched off and on in the middle of play, which should not go to the heap.
    std::pmr::unsynchronized_pool_resource shapePool;
    // A node-based map does not move its values when it grows, so the tree and the solids can hold
    // plain pointers to shapes.
    std::pmr::unordered_map<const Collider*, Shape> shapes{&shapePool};
    std::vector<Ref<Shape>> staleShapes;
    long nextSerial = 0;
    physics::ShapeTree tree{rules};
    physics::Simulation simulation{rules};
    std::vector<Overlap> overlaps, lastOverlaps;
    std::vector<Touch> touches, lastTouches;

    void RefreshStaleShapes() {
        for (Shape* shape : staleShapes) {
            // Empty if the collider was switched off after being marked.
            if (!shape) continue;
            const bool resized = shape->Refresh();
            tree.Place(*shape);
            simulation.Place(*shape, resized);
        }
        tree.Settle();
        staleShapes.clear();
    }

    // Exits come first, so that leaving one trigger never undoes what entering the next has done.
    void ReportOverlaps() const {
        // A shape that has ended leaves an empty reference here, so `Report` sends no exit for it.
        for (const Overlap& overlap : lastOverlaps) {
            if (!Holds(overlaps, overlap)) Report(overlap, &Component::OnTriggerExit);
        }
        for (const Overlap& overlap : overlaps) {
            Report(overlap,
                   Holds(lastOverlaps, overlap) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
        }
    }

    void ReportNewTouches() const {
        for (const Touch& touch : touches) {
            if (Holds(lastTouches, touch)) continue;
            // The normal points toward the first, so it serves that side as it is and the second
            // reversed.
            ReportCollision(touch.first, touch.second, touch.normal);
            ReportCollision(touch.second, touch.first, -touch.normal);
        }
    }
};

Physics::Physics() : parts_(std::make_unique<Parts>()) {
    parts_->overlaps.reserve(kExpectedContacts);
    parts_->lastOverlaps.reserve(kExpectedContacts);
    parts_->touches.reserve(kExpectedContacts);
    parts_->lastTouches.reserve(kExpectedContacts);
}
Physics::~Physics() = default;

// Both masks are written, since `Meet` reads just one of them. Triggers look the rules up at each
// query, while a solid takes its mask when it is built.
void Physics::SetLayersMeet(int layer, int otherLayer, bool meet) {
    LayerRules::SetBit(parts_->rules.meets.at(layer), otherLayer, meet);
    LayerRules::SetBit(parts_->rules.meets.at(otherLayer), layer, meet);
}

void Physics::IsolateLayer(int layer) {
    for (int other = 0; other < LayerRules::kLayerCount; ++other) SetLayersMeet(layer, other, false);
}

void Physics::SetLayerHitByRays(int layer, bool hit) {
    LayerRules::SetBit(parts_->rules.hitByRays, layer, hit);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, RayTargets targets) {
    // Takes in moves made since the last step, so the ray meets the scene as it is now.
    parts_->RefreshStaleShapes();
    return parts_->tree.Raycast(origin, origin + Normalized(direction) * length, targets);
}

void Physics::Step() {
    parts_->overlaps.swap(parts_->lastOverlaps);
    parts_->touches.swap(parts_->lastTouches);
    parts_->RefreshStaleShapes();
    parts_->simulation.Step(Clock::kFixedStep, parts_->touches);
    // The step has moved objects, so their colliders are stale again; without this, triggers would
    // be tested at the poses from before it.
    parts_->RefreshStaleShapes();
    parts_->tree.FindTriggerOverlaps(parts_->overlaps);
    parts_->ReportOverlaps();
    parts_->ReportNewTouches();
}

Physics::SmoothedPoses::SmoothedPoses() {
    // At a fraction of 0.25, objects go back by 0.75 of the last step, which shows them a quarter
    // of the way from the old pose to the new.
    Get().parts_->simulation.Rewind(1 - Clock::Get().FixedStepFraction());
}

Physics::SmoothedPoses::~SmoothedPoses() {
    Get().parts_->simulation.UndoRewind();
}

void Physics::Add(Collider& collider) {
    parts_->shapes.try_emplace(&collider, collider, parts_->nextSerial++, parts_->shapePool);
    NoteMoved(collider);
}

void Physics::Remove(Collider& collider) {
    Shape& shape = parts_->shapes.at(&collider);
    // The tree and the solids hold plain pointers to the shape, so both let go before it is
    // erased.
    parts_->tree.Remove(shape);
    parts_->simulation.Remove(shape);
    parts_->shapes.erase(&collider);
}

void Physics::NoteMoved(Collider& collider) {
    Shape& shape = parts_->shapes.at(&collider);
    if (!std::exchange(shape.isStale, true)) parts_->staleShapes.emplace_back(shape);
}

void Physics::Regroup(RigidBody& body) {
    // Marked stale, each live collider looks up its nearest live body again in `Shape::Refresh`.
    for (Collider* collider : body.Object().GetAllInChildren<Collider>()) {
        if (collider->IsLive()) NoteMoved(*collider);
    }
}

}  // namespace engine
