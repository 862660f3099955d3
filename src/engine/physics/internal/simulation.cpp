/*
 * Runs the rigid bodies in a Bullet world and lists which solids press on each other. `Place` and
 * `Remove` sort shapes into solids, one for each body and one for each bodiless shape. `Step` then
 * takes in the scene's changes, advances the world, writes poses and velocities back and collects
 * the touches. `Rewind` and `UndoRewind` shift the moving objects between steps and put them back.
 */
#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

// The default pools take several megabytes; a full one falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

// Mere nearness does not count, or a body that has just taken off would land on the next piece of ground.
const btManifoldPoint* PressingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getAppliedImpulse() > 0) return &manifold.getContactPoint(i);
    }
    return nullptr;
}

}  // namespace

Simulation::Simulation(const LayerRules& rules) : rules_(rules), configuration_(SmallPools()) {
    world_.setGravity({0, -Physics::kGravity, 0});
    // Sleeping and fixed bodies keep their bounds from step to step, so whoever moves one must
    // call `updateSingleAabb`, as `Solid::ReadFromScene` does.
    world_.setForceUpdateAllAabbs(false);
    // Overlaps are undone by moving the body, never by speeding it up: the game pushes bodies into things.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world_.getSolverInfo().m_erp2 = 0.8f;
}

void Simulation::Place(Shape& shape, bool resized) {
    if (shape.solid) {
        // Once a body is gone, both references can read as empty and would compare equal, so the
        // flag has to tell that this solid had one.
        const bool lostItsBody = !shape.solid->body && shape.solid->wasMadeForBody;
        if (shape.collider.IsTrigger() || lostItsBody || shape.solid->body.Get() != shape.body.Get())
            Remove(shape);
    }
    if (shape.collider.IsTrigger()) return;
    if (shape.solid) {
        shape.solid->NoteMoved(shape, resized);
    } else {
        SolidFor(shape).Add(shape);
    }
    // Held as a reference, so a solid removed before the next step reads as null there.
    if (!shape.body) changedFixed_.emplace_back(shape.solid);
}

Solid& Simulation::SolidFor(Shape& shape) {
    if (const RigidBody* body = shape.body) {
        for (const auto& solid : bodies_) {
            if (solid->body.Get() == body) return *solid;
        }
    }
    return *(shape.body ? bodies_ : fixed_).emplace_back(std::make_unique<Solid>(world_, rules_, shape));
}

void Simulation::Remove(Shape& shape) {
    Solid* solid = shape.solid;
    if (!solid) return;
    solid->Remove(shape);
    // Bodies that rested on it must wake at the next step, or they would stay asleep in mid-air.
    if (!solid->wasMadeForBody) groundChanged_ = true;
    if (!solid->IsEmpty()) return;
    auto& list = solid->wasMadeForBody ? bodies_ : fixed_;
    list.erase(std::ranges::find(list, solid, &std::unique_ptr<Solid>::get));
}

void Simulation::Step(float seconds, std::vector<Touch>& touches) {
    ReadFromScene();
    // With no substeps allowed, Bullet advances once by exactly `seconds`.
    world_.stepSimulation(seconds, 0);
    for (const auto& solid : bodies_) solid->WriteToScene();
    ListTouches(touches);
}

void Simulation::ReadFromScene() {
    for (Solid* solid : changedFixed_) {
        if (solid && solid->ReadFromScene()) groundChanged_ = true;
    }
    changedFixed_.clear();
    for (const auto& solid : bodies_) {
        solid->ReadFromScene();
        // Comes after the solid's own read, which builds the body that `Wake` needs.
        if (groundChanged_) solid->Wake();
    }
    groundChanged_ = false;
}

void Simulation::ListTouches(std::vector<Touch>& touches) {
    touches.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btManifoldPoint* point = PressingPoint(manifold);
        if (!point) continue;
        auto* first = static_cast<Solid*>(manifold.getBody0()->getUserPointer());
        auto* second = static_cast<Solid*>(manifold.getBody1()->getUserPointer());
        // Bullet's normal points from the second body toward the first, so swapping the two
        // reverses it.
        Vec3 normal = FromBullet(point->m_normalWorldOnB);
        if (second->serial < first->serial) {
            std::swap(first, second);
            normal = -normal;
        }
        touches.push_back({{first->serial, second->serial}, first, second, normal});
    }
    std::ranges::sort(touches, {}, &Touch::serials);
    // If several manifolds join one pair, keeping one makes the pair count as a single touch.
    const auto repeats = std::ranges::unique(touches, {}, &Touch::serials);
    touches.erase(repeats.begin(), repeats.end());
}

void Simulation::Rewind(float share) {
    for (const auto& solid : bodies_) {
        if (solid->IsMoving()) solid->Rewind(share);
    }
}

void Simulation::UndoRewind() {
    for (const auto& solid : bodies_) {
        if (solid->IsMoving()) solid->UndoRewind();
    }
}

}  // namespace engine::physics
