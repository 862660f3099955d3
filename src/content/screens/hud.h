#pragma once

#include "engine/scene/scene_object.h"

class UIGamePlay;

namespace content {

struct RunParts;

/// The level, the progress through it and the pause button. The settings are for the caller to set.
UIGamePlay& AddHud(engine::SceneObject& canvas, const RunParts& run);

}  // namespace content
