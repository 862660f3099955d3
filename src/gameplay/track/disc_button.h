#pragma once

#include "engine/audio/audio.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/track/markers.h"

/// Plays its animation the first time that one of the runner's digits touches it. Nothing resets it.
class DiscButton : public TrackMarker {
public:
    engine::Ref<engine::TweenAnimation> _discAnimation;
    engine::Ref<engine::Collider> _discCollider;
    engine::Ref<engine::AudioSource> _audioSource;
    /// The hint that shows until the button is pressed.
    engine::Ref<engine::SceneObject> _canvas;

    void Interact();
    void StopInteract() {}

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isInteracting = false;
};
