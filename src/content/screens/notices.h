#pragma once

#include "engine/scene/scene_object.h"

class AdNotAvailablePanel;

namespace content {

// The four ways to say that no video is ready.

/// For the offers of the screens.
AdNotAvailablePanel& AddNoVideoPopup(engine::SceneObject& canvas);
/// For the offers on the track: a toast, and a card that leaves the track free to steer on.
void AddNoVideoRunNotices(engine::SceneObject& canvas);
/// For the boosters. It outlives the scene, so it has a canvas of its own.
void AddNoVideoDialog(engine::SceneObject& scene, int canvasOrder);

}  // namespace content
