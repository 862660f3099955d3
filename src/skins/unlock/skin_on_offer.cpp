/*
 * Picks skins from a list by level number and looks up in the saved data whether one is owned. The
 * offer starts at the level's own entry and walks on from there.
 */
#include "skins/unlock/skin_on_offer.h"

#include <algorithm>

#include "catalogue/skin_so.h"
#include "core/data/data_handler.h"

namespace {

std::size_t ListedIndex(const std::vector<const SkinSO*>& list, int levelNo) {
    // With three skins, level 2 gives index 1 and level 9 gives index 2.
    return static_cast<std::size_t>(std::clamp(levelNo, 1, static_cast<int>(list.size())) - 1);
}

}  // namespace

bool IsSkinOwned(const SkinSO& skin) {
    SkinsDataDB& saved = KestrumStudio::Plugin::DataHandler::Instance().GetAllSkinsData();
    SkinsTypeDB* records = saved.GetSkinTypeByType(skin.SkinType);
    // A type without records counts as not owned.
    return records && records->GetSkinPurchasedStatusById(skin.SkinIdSO);
}

const SkinSO& ListedSkin(const std::vector<const SkinSO*>& list, int levelNo) {
    return *list[ListedIndex(list, levelNo)];
}

const SkinSO* SkinOnOffer(const std::vector<const SkinSO*>& list, int levelNo, const OwnsSkin& owns) {
    const std::size_t listed = ListedIndex(list, levelNo);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With four skins, level 3 tries the indices 2, 3, 0 and 1.
        const SkinSO* skin = list[(listed + i) % list.size()];
        if (!owns(*skin)) return skin;
    }
    return nullptr;
}
