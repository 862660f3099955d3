/*
 * Declares the builder of the overlay for a lost connection.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace content {

void AddOfflineOverlay(engine::SceneObject& canvas);

}  // namespace content
