#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Euler angles. Leaning back turns a digit's face to the camera.
inline const engine::Vec3 kDigitTilt{27, 0, 0};

/// Something shaped like a number: a digit of the runner, a number on the track, or the shards of either.
class Number : public engine::Component {
public:
    std::int64_t value = 0;

    /// Finds the object's own parts.
    virtual void Init() = 0;
    /// Makes it visible and touchable.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Replaces it by shards that fly apart.
    virtual void BreakMesh() = 0;
    /// Removes those shards.
    virtual void HideBreakMesh() = 0;
    /// The runner, of which this is a digit, has absorbed a number.
    virtual void PickUp() {}
};
