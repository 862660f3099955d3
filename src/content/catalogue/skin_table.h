#pragma once

#include <list>
#include <optional>
#include <vector>

#include "catalogue/skin_so.h"
#include "engine/base/asset_node.h"
#include "skins/unlock/skin_on_offer.h"

namespace content {

/// Every skin there is. Throws `FatalError` over a mistake in its file.
class SkinTable {
public:
    explicit SkinTable(const engine::AssetNode& file);
    SkinTable(const SkinTable&) = delete;

    /// In the order of the skins panel.
    const std::vector<const SkinSO*>& All() const { return all_; }
    /// For each level, the skin that completing it leads toward.
    const std::vector<const SkinSO*>& UnlocksByLevel() const { return unlocksByLevel_; }
    /// How many more levels must be won before one offers the skin, when the player gets no other skin
    /// meanwhile; empty when none will.
    std::optional<int> WinsUntilOffered(const SkinSO& skin, int levelsPlayed,
                                        const OwnsSkin& owns = IsSkinOwned) const;
    /// The skin is one of this table's.
    const StatSO& RarityOf(const SkinSO& skin) const;
    /// The skin whose id the entry holds.
    const SkinSO& Named(const engine::AssetNode& id) const;
    /// A new player's records: one skin owned and equipped.
    SkinsDataDB FirstTree() const;

private:
    struct Entry {
        SkinIdSO identity;
        SkinSO skin;
        StatSO rarity;
    };

    const SkinSO* Find(const std::string& id) const;

    std::list<Entry> entries_;
    std::vector<const SkinSO*> all_;
    std::vector<const SkinSO*> unlocksByLevel_;
    const SkinSO* equipped_ = nullptr;
};

}  // namespace content
