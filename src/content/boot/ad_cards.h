#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Draws the stand-in ads, as cards for made-up products, over this scene and every later one.
void AddAdCards(engine::SceneObject& scene);

}  // namespace content
