#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

enum class RotateMode {
    /// The short way round.
    Shortest,
    /// By the full difference of the angles, so whole turns count.
    FastBeyond360,
    /// By these angles about the object's own axes, from its rotation at the start.
    AboutOwnAxes,
};

}  // namespace engine

/// Tweens of an object's pose. The object is their target, so `tween::Kill(object)` stops them all.
namespace engine::tween {

Tween Move(SceneObject& object, Vec3 position, float seconds);
/// Also moves an element of the UI, whose local position is its anchored position.
Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
Tween MoveLocalY(SceneObject& object, float y, float seconds);
Tween MoveLocalZ(SceneObject& object, float z, float seconds);

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(SceneObject& object, Quat rotation, float seconds);

Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
Tween ScaleZ(SceneObject& object, float z, float seconds);

/// Swells the scale by `punch` and springs back, `vibrato` swings a second; `elasticity` is how far it swings
/// the other way. It adds to the scale, so it leaves the object as others have set it meanwhile.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity);
/// Jolts the local position `vibrato` times a second, each time back across its place and up to `randomness`
/// degrees aside, fading out.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness);

}  // namespace engine::tween
