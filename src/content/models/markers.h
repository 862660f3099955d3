#pragma once

#include "content/models/palette.h"
#include "engine/scene/scene_object.h"

/// A marker stands on its object's origin, centred in x and z.
namespace content {

inline const engine::Vec3 kJumpPadSize{0.56f, 0.08f, 0.56f};
inline constexpr float kDiscRadius = 0.22f;
/// How far the disc goes down when it is pressed.
inline constexpr float kDiscTravel = 0.045f;
inline constexpr float kBonusGateWidth = 0.8f;
inline constexpr float kBonusGateHeight = 0.8f;
inline constexpr float kPodiumRadius = 0.7f;

void DressJumpPad(engine::SceneObject& object);

struct DiscButtonParts {
    /// The part that moves, at rest on its local origin.
    engine::SceneObject& disc;
    /// The arrow that points at the button until it is pressed.
    engine::SceneObject& hint;
};

DiscButtonParts DressDiscButton(engine::SceneObject& object);

/// A golden gate with a video badge.
void DressBonusGate(engine::SceneObject& object, float width = kBonusGateWidth);

/// A chequered band and an arch, across a track of that width.
void DressFinishLine(engine::SceneObject& object, const Palette& palette, float width);

/// A round stage, flush with the ground, and a trophy behind it. Answers the trophy, at rest on its own
/// origin, for whoever wants to make it jump.
engine::SceneObject& DressPodium(engine::SceneObject& object, const Palette& palette);

/// A faint line across a track of that width, with a pennant at each end.
void DressRevivePoint(engine::SceneObject& object, const Palette& palette, float width);

}  // namespace content
