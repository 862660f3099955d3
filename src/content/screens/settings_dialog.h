/*
 * Declares the builder of the settings dialog, which answers its view.
 */
#pragma once

#include "engine/scene/scene_object.h"

class View;

namespace content {

View& AddSettingsDialog(engine::SceneObject& canvas);

}  // namespace content
