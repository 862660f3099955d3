#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/rigid_body.h"

/// Throws the parts of a model that was built in pieces apart, and can fly them back. Each part is a rigid
/// body at or below this object, held still until the break.
class MeshBreaker : public engine::Component {
public:
    bool isInit = false;
    float explosionForce = 3;
    float explosionRadius = 2;
    /// How far below the centre the blast seems to come from.
    float upwardsModifier = 5;
    engine::Signal<> onBreak;

    /// Records where the parts belong, once: at the start, unless somebody needs it sooner.
    void Init();
    void BreakIntoParts();
    /// Stops the parts, and glides them back to their places.
    void Reset();

protected:
    void OnStart() override { Init(); }

private:
    // One entry in each for every part, the last one first.
    std::vector<engine::Ref<engine::RigidBody>> _rigidBodies;
    std::vector<engine::Ref<engine::SceneObject>> _parts;
    std::vector<engine::Vec3> _initialPositions;
    std::vector<engine::Quat> _initialRotations;
};
