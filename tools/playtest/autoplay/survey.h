#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "playtest/autoplay/sway.h"

class JumpPoint;

namespace playtest {

/// Something on the track, by what touching it does.
struct Sight {
    enum class Effect { Floor, Number, Gift, Toll, Saw, Deadly, Video, Pad, Disc };

    Effect effect;
    engine::Ref<engine::Collider> collider;
    /// What a number, a gift or a toll is worth.
    double value = 0;
    /// Met by the ray from the runner's middle, and not by its digits.
    bool isProbed = false;
    engine::Ref<JumpPoint> pad;

    engine::Bounds bounds;
    Sway sway;
};

/// What a player can see of the level. It only reads the scene.
class Survey {
public:
    explicit Survey(const engine::SceneObject& level);

    /// Call it every frame, so that what slides can be foreseen.
    void Watch(double time);
    /// What can still be touched between two distances down the track.
    std::vector<const Sight*> Between(float nearZ, float farZ) const;

private:
    std::vector<Sight> sights_;
};

}  // namespace playtest
