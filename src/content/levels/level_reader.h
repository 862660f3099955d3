#pragma once

#include "content/levels/level_plan.h"
#include "engine/base/asset_node.h"

namespace content {

/// Reads a level file. Beside the form of each entry, it checks that the start, the revive points and the
/// finish line have ground beneath them.
LevelPlan ReadLevel(const engine::AssetNode& file);

}  // namespace content
