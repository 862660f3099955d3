#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The balance, at the top left. Cash that is credited without a count flies to it as coins, which bring it
/// up to date.
void AddCashDisplay(engine::SceneObject& canvas);

}  // namespace content
