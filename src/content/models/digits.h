#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

/// A digit stands on its object's origin, centred in x and z, and is read looking along +z.
namespace content {

inline const engine::Vec3 kDigitSize{0.165f, 0.25f, 0.07f};
/// From the middle of one digit to the middle of the next.
inline constexpr float kDigitPitch = 0.175f;

enum class DigitLook { Blue, Red, Green, Gold };

engine::MaterialRef DigitMaterial(DigitLook look);
/// The runner's own colour, which no track number has.
engine::MaterialRef PlainSkinMaterial();
/// Wraps digits in the picture `assets/art/flags/<flag>.svg`.
engine::MaterialRef FlagSkinMaterial(const std::string& flag);

/// A digit of a track number: blue, and with no back, which is never seen.
engine::MeshRenderer& DressTrackDigit(engine::SceneObject& object, int digit);
/// A digit of the runner: in the plain skin, and whole from every side.
engine::MeshRenderer& DressRunnerDigit(engine::SceneObject& object, int digit);

/// The sign that something costs a video, floating above the digits of a number that stands on the origin.
/// It is one renderer, on the object itself.
engine::MeshRenderer& DressNumberBadge(engine::SceneObject& object);

}  // namespace content
