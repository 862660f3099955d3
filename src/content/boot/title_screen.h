#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The logo over a track in the sky, and a number that grows as it runs along the loading bar. It all moves
/// by the game clock alone, so it runs on without a jump from one scene to the next.
void AddTitleScreen(engine::SceneObject& scene);
/// The same picture without the bar. It fills its parent and blocks presses.
void AddTitleArt(engine::SceneObject& parent);

}  // namespace content
