#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Fills the parent with a button for each skin of the catalogue, in its order.
void AddSkinGrid(engine::SceneObject& parent);

}  // namespace content
