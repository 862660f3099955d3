#pragma once

#include "engine/scene/scene_object.h"

class View;

namespace content {

/// Covers everything until the next run is loaded.
View& AddLoadingView(engine::SceneObject& canvas);

}  // namespace content
