#pragma once

#include "engine/scene/scene_object.h"

class AdNotAvailablePanel;
class LevelManager;
class MainPanel;

namespace content {

/// It leaves the middle of the screen open for the touch that starts the run. The panels that it leads to are
/// for the caller to set.
MainPanel& AddStartScreen(engine::SceneObject& canvas, LevelManager& levelManager,
                          AdNotAvailablePanel& notice);

}  // namespace content
