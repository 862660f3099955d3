#pragma once

#include "engine/scene/component.h"

/// Something that the runner's forward probe works on.
class IInteractable : public engine::Component {
public:
    /// Called in every frame in which the probe hits the object's collider.
    virtual void Interact() = 0;
    /// Called in every frame in which the runner is broken, on the last one that it met.
    virtual void StopInteract() = 0;
};
