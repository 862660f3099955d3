#pragma once

#include "engine/scene/scene_object.h"

class AdNotAvailablePanel;
class View;

namespace content {

/// The offer of a revive, and the countdown that follows one.
void AddLevelFail(engine::SceneObject& canvas, View& loadingView, AdNotAvailablePanel& notice);

}  // namespace content
