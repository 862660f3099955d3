#pragma once

#include "content/catalogue/reward_table.h"
#include "content/catalogue/skin_table.h"
#include "engine/base/ambient.h"

namespace content {

/// The skins and the rewards of `assets/catalogue`. Scenes and saved records point into it, so it outlives
/// them.
class Catalogue : public engine::Ambient<Catalogue> {
public:
    const SkinTable skins{engine::AssetNode::Load("catalogue/skins.json")};
    const RewardTable rewards{engine::AssetNode::Load("catalogue/items.json"),
                              engine::AssetNode::Load("catalogue/free_items.json"), skins};
};

}  // namespace content
