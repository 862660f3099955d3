#pragma once

#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/asset_node.h"
#include "screens/start/player_levels_data.h"

namespace content {

/// What the two upgrades give and cost, indexed by their saved levels.
class UpgradeTable : public engine::Ambient<UpgradeTable> {
public:
    explicit UpgradeTable(const engine::AssetNode& table = engine::AssetNode::Load("upgrades.json"));

    std::vector<PlayerLevelsData> rows;
};

}  // namespace content
