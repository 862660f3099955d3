#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The popup, and the manager that decides whether it shows.
void AddRateUs(engine::SceneObject& canvas);

}  // namespace content
