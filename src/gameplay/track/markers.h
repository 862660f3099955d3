#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

// Places on the track that the runner's probe finds and operates.

/// A marker that switches its own collider off once it has been reached.
class TrackMarker : public engine::Component {
protected:
    void OnStart() override { _collider = Object().Require<engine::Collider>(); }

    engine::Ref<engine::Collider> _collider;
};

/// Ends the steered part of the run.
class FinishLine : public TrackMarker {
public:
    /// Where the runner is lined up for the glass walls.
    engine::Ref<engine::SceneObject> finishLineTransform;
    float _playerSpeedToIncrease = 0;

    void FinishLineCrossed();
};

/// Stands behind the last glass wall; reaching it wins the level.
class EndPoint : public TrackMarker {
public:
    /// May be empty. Its tween animation is replayed when the runner arrives.
    engine::Ref<engine::SceneObject> jumpPoint;
    engine::Ref<engine::SceneObject> jumpEndPoint;

    void Hide();
};

/// Offers a video for a bonus, once.
class BonusGate : public engine::Component {
public:
    void Hide() { Object().SetActive(false); }
};

/// Once passed, says where the runner comes back after a fail.
class RevivePoint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _revivePoint;

    engine::SceneObject* RevivePointTransform() const { return _revivePoint; }
};
