#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/solid.h"

namespace engine::physics {

/// Two solids that press on each other, the older one first.
struct Touch {
    std::pair<long, long> serials;
    Ref<Solid> first;
    Ref<Solid> second;
    /// Points toward the first.
    Vec3 normal;
};

/// Moves the rigid bodies among the solid shapes.
class Simulation {
public:
    explicit Simulation(const LayerRules& rules);

    /// Enters, moves or drops the shape, as its collider now is.
    void Place(Shape& shape, bool resized);
    void Remove(Shape& shape);

    /// Advances, and lists the touches, ordered by their serials.
    void Step(float seconds, std::vector<Touch>& touches);

    void Rewind(float share);
    void UndoRewind();

private:
    Solid& SolidFor(Shape& shape);
    void ReadFromScene();
    void ListTouches(std::vector<Touch>& touches);

    const LayerRules& rules_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    /// In the order they appeared, which puts a parent before the bodies it carries.
    std::vector<std::unique_ptr<Solid>> bodies_;
    std::vector<std::unique_ptr<Solid>> fixed_;
    std::vector<Ref<Solid>> changedFixed_;
    bool groundChanged_ = false;
};

}  // namespace engine::physics
