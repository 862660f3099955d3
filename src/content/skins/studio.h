#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Where the skin on display stands, far from the track. Both parts begin switched off.
struct Studio {
    engine::SceneObject& previewHolder;
    engine::SceneObject& camera;
};

/// Its camera shows the model in the upper half of the window's middle.
Studio AddStudio(engine::SceneObject& scene);

}  // namespace content
