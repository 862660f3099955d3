#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/layer_rules.h"

namespace engine::physics {

/// One piece of the simulation: the solid shapes of a rigid body, or a single fixed shape.
class Solid : public Tracked {
public:
    const long serial;
    /// Empty for a fixed shape.
    const Ref<RigidBody> body;
    const bool wasMadeForBody;
    const Ref<SceneObject> object;

    Solid(btDiscreteDynamicsWorld& world, const LayerRules& rules, Shape& firstShape);
    ~Solid();

    void Add(Shape& shape);
    void Remove(Shape& shape);
    bool IsEmpty() const { return parts_.empty(); }
    void NoteMoved(const Shape& shape, bool resized);

    /// Takes over what the game has changed: shapes, pose, velocities. Answers whether it was moved.
    bool ReadFromScene();
    /// Hands the step's result to the object and its body.
    void WriteToScene();
    void Wake() { simulated_->activate(); }

    bool IsMoving() const { return isMoving_; }
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep_; }
    /// Sets the object back by a share of the last step, and then puts it exactly where it was.
    void Rewind(float share);
    void UndoRewind();

private:
    struct Part {
        Shape* shape;
        btTransform offset;
    };

    btTransform ScenePose() const;
    void Build();
    btCollisionShape& AssembleGeometry();
    void Unbuild();
    void ReadVelocities();

    btDiscreteDynamicsWorld& world_;
    const LayerRules& rules_;
    std::vector<Part> parts_;
    std::optional<btCompoundShape> compound_;
    std::optional<btRigidBody> simulated_;
    bool mayHaveMoved_ = false;
    bool isMoving_ = false;
    Vec3 velocityBeforeStep_{0};
    btTransform poseBeforeStep_;
    /// The object's pose as physics left it; any other was written by the game.
    btTransform knownScenePose_;
    Vec3 positionBeforeRewind_{0};
    Quat rotationBeforeRewind_;
};

}  // namespace engine::physics
