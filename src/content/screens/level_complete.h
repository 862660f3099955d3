#pragma once

#include "engine/scene/scene_object.h"

class AdNotAvailablePanel;
class MultiplierHandlerUI;
class View;

namespace content {

/// The count-up of a won level, and over it the choice of reward. The next-unlock panel is for the caller to
/// set.
MultiplierHandlerUI& AddLevelComplete(engine::SceneObject& canvas, View& loadingView,
                                      AdNotAvailablePanel& notice);

}  // namespace content
