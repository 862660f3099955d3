#pragma once

#include <memory>
#include <optional>

#include "engine/base/ambient.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Collider;
class RigidBody;

enum class RayTargets { SolidsAndTriggers, Solids };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Rigid bodies, contacts and rays. Trigger enter, stay and exit reach the objects of both colliders when
/// either has a body. All layers meet, and rays hit them all, until told otherwise; such rules are set before
/// the colliders they concern are switched on.
class Physics : public Ambient<Physics> {
public:
    /// Downwards, on every body that uses it.
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics();

    void SetLayersMeet(int layer, int otherLayer, bool meet);
    /// Makes the layer meet nothing, not even itself, until `SetLayersMeet` says what it does meet.
    void IsolateLayer(int layer);
    void SetLayerHitByRays(int layer, bool hit);

    /// The nearest collider along the ray, leaving out any that the ray starts inside.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length,
                                  RayTargets targets = RayTargets::SolidsAndTriggers);

    /// Advances by `Clock::kFixedStep` and reports the contacts.
    void Step();

    /// While one exists, moving bodies stand where they were between the last two steps. It is held while a
    /// frame is drawn, so motion looks smooth at any frame rate.
    class SmoothedPoses {
    public:
        SmoothedPoses();
        SmoothedPoses(const SmoothedPoses&) = delete;
        ~SmoothedPoses();
    };

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    /// The colliders at and below the body's object may have a new owner.
    void Regroup(RigidBody& body);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
