#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics.h"

class NumberBehaviour;

namespace content {

/// The label that tells of a gain or a loss, switched off. Each time it is switched on it pops up over the
/// runner, rises and fades.
engine::Label& AddChangeLabel(engine::SceneObject& scene, NumberBehaviour& runner, engine::Camera& camera);

}  // namespace content
