#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The room that a pickup takes above its origin.
inline const engine::Vec3 kPickupSize{0.36f, 0.5f, 0.3f};

enum class PowerUp { Magnet, Shield, Gift, Multiplier, Speed };

/// The power-up's token, floating over a ring on the ground, under a video badge.
void DressPickup(engine::SceneObject& object, PowerUp kind);

/// The sign of a power-up in force, for a child of the runner's number at its origin. Each kind takes a place
/// of its own above the digits; the shield adds a bubble round them.
void DressPowerUpIcon(engine::SceneObject& object, PowerUp kind);

}  // namespace content
