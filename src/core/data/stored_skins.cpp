/*
 * Turns the skins tree into JSON and back, and mends what comes back. Loading needs the order
 * Read, RepairByPosition, RestoreInvariants. Read swaps each stored id for the authored identity
 * or null, the repair may fill nulls by place, and the last step adds missing skins, settles
 * ownership and selection, and drops what is still nameless. Identities are compared by address,
 * so the tree has to hold the authored pointers themselves.
 */
#include "core/data/stored_skins.h"

#include <algorithm>

#include "core/data/stored_record.h"

namespace stored_skins {
namespace {

using engine::Json;

/// The authored record that a stored id names; an empty record when there is none.
SkinDB Resolve(const Json* storedId, const SkinsDataDB& authored) {
    const std::string* id = storedId ? storedId->AsString() : nullptr;
    for (const SkinsTypeDB& type : authored._skinsTypeDBList) {
        for (const SkinDB& skin : type._skinsDataDBList) {
            // The match brings the authored flags along with the identity. Every authored record
            // must name a skin, since its id is read here.
            if (id && skin.SkinIdSO->id == *id) return skin;
        }
    }
    return {};
}

SkinsTypeDB ReadType(const Json& stored, const SkinsDataDB& authored, engine::Store& store) {
    const StoredRecord entry(&stored, "skin type", store);
    // Flags are the only skins there are, so a damaged type must not cost the player the list.
    int skinType = static_cast<int>(SkinType::Flags);
    entry.Read("SkinType", skinType);
    // Any whole number becomes a type, even one without an enumerator. Such a list is kept if it
    // is the first with its number.
    SkinsTypeDB type{static_cast<SkinType>(skinType)};
    for (const Json& storedSkin : entry.List("_skinsDataDBList")) {
        // Starting from the authored record gives the flags their defaults: a stored skin without
        // IsSkinPurchased keeps the authored answer. An unknown id starts with no identity and
        // both flags false.
        SkinDB& skin = type._skinsDataDBList.emplace_back(Resolve(storedSkin.Find("SkinIdSO"), authored));
        const StoredRecord record(&storedSkin, "skin", store);
        record.Read("IsSkinPurchased", skin.IsSkinPurchased);
        record.Read("IsSkinSelected", skin.IsSkinSelected);
    }
    return type;
}

// Looks through all lists, including repeated lists of a type and repeated records of a skin, so a
// purchase noted in any of them counts.
bool IsOwnedAnywhere(const SkinsDataDB& tree, const SkinIdSO* identity) {
    return std::ranges::any_of(tree._skinsTypeDBList, [&](const SkinsTypeDB& type) {
        return std::ranges::any_of(type._skinsDataDBList, [&](const SkinDB& skin) {
            return skin.SkinIdSO == identity && skin.IsSkinPurchased;
        });
    });
}

/// The first selected skin of the list that is among `candidates`.
const SkinIdSO* FirstSelected(const SkinsTypeDB& type, const SkinsTypeDB& candidates) {
    for (const SkinDB& skin : type._skinsDataDBList) {
        const auto& known = candidates._skinsDataDBList;
        // A selected record without an identity, or of a skin that the candidates lack, is passed
        // over and the search goes on.
        if (skin.IsSkinSelected && std::ranges::count(known, skin.SkinIdSO, &SkinDB::SkinIdSO) > 0) {
            return skin.SkinIdSO;
        }
    }
    return nullptr;
}

void SelectExactlyOne(SkinsTypeDB& type, const SkinsTypeDB& authored) {
    const SkinIdSO* selected = FirstSelected(type, authored);
    if (!selected) {
        // The authored list must have a selected skin, or the type ends up with none. This
        // fallback is also marked as owned, because the player may never have bought it.
        selected = FirstSelected(authored, authored);
        type.SetSkinPurchasedStatusById(selected, true);
    }
    // Several records may be selected at this point. If A and B both are, A was found first, all
    // flags are cleared, and only the first record of A is set again.
    for (SkinDB& skin : type._skinsDataDBList) skin.IsSkinSelected = false;
    type.SetSkinSelectStatusById(selected, true);
}

/// Keeps the first list of each type, and in every list the records that name a skin. Answers whether it
/// dropped any.
bool DropWhatNoLookupReaches(SkinsDataDB& tree) {
    std::vector<SkinType> seen;
    // The lambda holds the seen types by reference, so they survive if the algorithm copies it. Of
    // lists with types 1, 1 and 0, the second goes.
    std::size_t dropped = std::erase_if(tree._skinsTypeDBList, [&](const SkinsTypeDB& type) {
        if (std::ranges::count(seen, type.SkinType) > 0) return true;
        seen.push_back(type.SkinType);
        return false;
    });
    for (SkinsTypeDB& type : tree._skinsTypeDBList) {
        dropped += std::erase_if(type._skinsDataDBList, [](const SkinDB& skin) { return !skin.SkinIdSO; });
    }
    return dropped > 0;
}

}  // namespace

Json Write(const SkinsDataDB& tree) {
    Json::Array types;
    for (const SkinsTypeDB& type : tree._skinsTypeDBList) {
        Json::Array skins;
        for (const SkinDB& skin : type._skinsDataDBList) {
            // A record without an identity is written with a null id, which reads back as no
            // identity.
            skins.emplace_back(Json::Object{{"SkinIdSO", skin.SkinIdSO ? Json(skin.SkinIdSO->id) : Json()},
                                            {"IsSkinPurchased", skin.IsSkinPurchased},
                                            {"IsSkinSelected", skin.IsSkinSelected}});
        }
        types.emplace_back(Json::Object{{"SkinType", static_cast<int>(type.SkinType)},
                                        {"_skinsDataDBList", std::move(skins)}});
    }
    return Json::Object{{"_skinsTypeDBList", std::move(types)}};
}

SkinsDataDB Read(const StoredRecord& stored, const SkinsDataDB& authored, engine::Store& store) {
    SkinsDataDB tree;
    for (const Json& type : stored.List("_skinsTypeDBList")) {
        tree._skinsTypeDBList.push_back(ReadType(type, authored, store));
    }
    return tree;
}

bool RepairByPosition(SkinsDataDB& tree, SkinsDataDB& authored) {
    SkinsTypeDB* storedFlags = tree.GetSkinTypeByType(SkinType::Flags);
    SkinsTypeDB* authoredFlags = authored.GetSkinTypeByType(SkinType::Flags);
    if (!storedFlags || !authoredFlags) return false;
    std::vector<SkinDB>& skins = storedFlags->GetAllSkins();
    const std::vector<SkinDB>& authoredSkins = authoredFlags->GetAllSkins();
    // The first record decides. If it has an identity the list is left alone, and nameless records
    // further down are dropped later by RestoreInvariants.
    if (skins.empty() || skins.front().SkinIdSO) return false;
    // Stored ids none, b, none beside authored a, b, c become a, b, c. Stored skins beyond the end
    // of the authored list stay nameless.
    for (std::size_t i = 0; i < std::min(skins.size(), authoredSkins.size()); ++i) {
        if (!skins[i].SkinIdSO) skins[i].SkinIdSO = authoredSkins[i].SkinIdSO;
    }
    return true;
}

bool RestoreInvariants(SkinsDataDB& tree, const SkinsDataDB& authored) {
    for (const SkinsTypeDB& authoredType : authored._skinsTypeDBList) {
        SkinsTypeDB* type = tree.GetSkinTypeByType(authoredType.SkinType);
        // Adding a list may move the others, which is harmless because the pointer is looked up
        // anew for each authored type.
        if (!type) type = &tree._skinsTypeDBList.emplace_back(SkinsTypeDB{authoredType.SkinType});
        for (const SkinDB& skin : authoredType._skinsDataDBList) {
            if (!type->GetSkinById(skin.SkinIdSO)) {
                // The selected flag is left at its default of false, so an added skin does not
                // compete with the player's stored choice.
                type->_skinsDataDBList.push_back({skin.SkinIdSO, skin.IsSkinPurchased});
            }
            // The setter reaches only the first record of a skin. If that one says not owned and a
            // duplicate says owned, this carries the purchase over to the first.
            type->SetSkinPurchasedStatusById(skin.SkinIdSO, IsOwnedAnywhere(tree, skin.SkinIdSO));
        }
        SelectExactlyOne(*type, authoredType);
    }
    // Dropping comes last, because the ownership search above still needs the repeated lists that
    // are removed here.
    return DropWhatNoLookupReaches(tree);
}

}  // namespace stored_skins
