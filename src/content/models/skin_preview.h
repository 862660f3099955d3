#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

/// Every part of these takes the layer that the object has when it is dressed.
namespace content {

inline const engine::Vec3 kSkinPreviewSize{1.5f, 0.75f, 0.24f};
inline constexpr float kPedestalRadius = 0.95f;
inline constexpr float kPedestalHeight = 0.22f;

/// Big digits wearing the material, standing on the object's origin and good from every side.
void DressSkinPreview(engine::SceneObject& object, engine::MaterialRef material);

/// A round stand whose top is at the object's origin.
void DressPedestal(engine::SceneObject& object);

}  // namespace content
