#pragma once

#include "engine/scene/scene_object.h"

/// Moves an element of the UI a little up from its rest position and back, without end.
class Bob {
public:
    /// The element's present position becomes its rest position.
    void Bind(engine::SceneObject& element);
    /// Begins from wherever the element is, also on top of a bob that is running.
    void Start();
    /// Puts the element back at rest, if it is bobbing.
    void Stop();

    bool IsPlaying() const { return _isAnimationPlaying; }
    engine::Vec2 RestPosition() const { return _labelInitialPosition; }

private:
    engine::Ref<engine::SceneObject> _labelRectTransform;
    engine::Vec3 _labelInitialPosition{0};
    bool _isAnimationPlaying = false;
};
