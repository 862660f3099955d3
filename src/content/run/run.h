#pragma once

#include "engine/render/camera.h"
#include "gameplay/level_manager.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"

namespace content {

/// What the screens bind to.
struct RunParts {
    /// Its `levelText` is the screens' to set.
    LevelManager& levelManager;
    /// On the runner's body, which stays switched off until the level is chosen.
    PlayerMovement& movement;
    NumberBehaviour& number;
    engine::Camera& camera;
};

/// Everything of "GamePlay" but its screens: the levels, the runner, the camera, the pools and the music.
RunParts BuildRun(engine::SceneObject& scene);

}  // namespace content
