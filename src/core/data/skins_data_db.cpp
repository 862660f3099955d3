/*
 * Finds skin records and lists by a linear search and reads or changes them in place. The lookups
 * hand out pointers into the vectors, so a change of a vector's length can leave them dangling.
 */
#include "core/data/skins_data_db.h"

#include <algorithm>

namespace {

template <class Item, class Field, class Value>
Item* FirstWith(std::vector<Item>& items, Field Item::*field, const Value& value) {
    const auto found = std::ranges::find(items, value, field);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

SkinDB* SkinsTypeDB::GetSkinById(const SkinIdSO* skinIdSO) {
    // Null is compared like any other address, so it finds the first record without an identity.
    return FirstWith(_skinsDataDBList, &SkinDB::SkinIdSO, skinIdSO);
}

SkinDB* SkinsTypeDB::GetSelectedSkinFromDB() {
    return FirstWith(_skinsDataDBList, &SkinDB::IsSkinSelected, true);
}

bool SkinsTypeDB::GetSkinPurchasedStatusById(const SkinIdSO* skinIdSO) {
    const SkinDB* skin = GetSkinById(skinIdSO);
    return skin && skin->IsSkinPurchased;
}

bool SkinsTypeDB::SetSkinPurchasedStatusById(const SkinIdSO* skinIdSO, bool status) {
    if (SkinDB* skin = GetSkinById(skinIdSO)) skin->IsSkinPurchased = status;
    return status;
}

bool SkinsTypeDB::GetSkinSelectStatusById(const SkinIdSO* skinId) {
    const SkinDB* skin = GetSkinById(skinId);
    return skin && skin->IsSkinSelected;
}

// Changes this one record and leaves the others selected as they were. Whoever switches skins has
// to clear the old one, or the earlier in the list wins the lookup.
bool SkinsTypeDB::SetSkinSelectStatusById(const SkinIdSO* skinIdSO, bool status) {
    if (SkinDB* skin = GetSkinById(skinIdSO)) skin->IsSkinSelected = status;
    return status;
}

SkinsTypeDB* SkinsDataDB::GetSkinTypeByType(SkinType skinType) {
    return FirstWith(_skinsTypeDBList, &SkinsTypeDB::SkinType, skinType);
}

// Null when the type has no list, when nothing in it is selected, or when the selected record has
// no identity.
const SkinIdSO* SkinsDataDB::GetSelectedSkinIdByType(SkinType skinType) {
    SkinsTypeDB* entry = GetSkinTypeByType(skinType);
    const SkinDB* selected = entry ? entry->GetSelectedSkinFromDB() : nullptr;
    return selected ? selected->SkinIdSO : nullptr;
}
