#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/item_so.h"
#include "engine/base/asset_node.h"

namespace content {

class SkinTable;

/// A free item, and how long it takes to come back.
struct FreeOffer {
    FreeItemSO item;
    int cooldownSeconds = 0;

    /// What a claim grants.
    const ItemSO& Reward() const { return *item.ItemsSOList.front(); }
};

/// The reward items, and the free items that hand them out. Throws `FatalError` over a mistake in its files.
class RewardTable {
public:
    std::vector<FreeOffer> shop;
    FreeOffer skinsPanel;
    FreeOffer notEnoughCash;

    RewardTable(const engine::AssetNode& items, const engine::AssetNode& freeItems, const SkinTable& skins);

private:
    FreeOffer ReadOffer(const engine::AssetNode& node, std::set<std::string>& takenIds) const;

    std::map<std::string, std::unique_ptr<const ItemSO>> items_;
};

}  // namespace content
