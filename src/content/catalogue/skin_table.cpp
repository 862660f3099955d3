/*
 * Reads the skins, then the list that says which skin the levels lead toward. `entries_` owns the
 * records, while the other members point into it, so the skins must be in place before any id is
 * looked up. The queries work on those pointers and compare skins by address.
 */
#include "content/catalogue/skin_table.h"

#include <algorithm>
#include <cstdint>

#include "content/catalogue/picture.h"
#include "content/models/digits.h"
#include "content/models/skin_preview.h"
#include "gameplay/layers.h"
#include "skins/preview/preview.h"

namespace content {
namespace {

using engine::AssetNode;

/// As many as the skins panel has room for.
constexpr std::size_t kMostSkins = 12;
constexpr int kLevelsPerUnlock = 5;

// Returns a builder that holds the material and dresses whichever model object it is later given.
engine::Prefab PreviewModel(engine::MaterialRef material) {
    return [material](engine::SceneObject& model) {
        model.layer = layers::kPreviews;
        DressSkinPreview(model, material);
        auto& preview = model.Add<Preview>();
        // A drag that cuts the pop-in short leaves the model at that size, so it never is tiny.
        preview._startSize = 0.6f;
        preview._ease = engine::Ease::OutBack;
        preview._weaponShake = {0.03f, 0.01f, 0};
        preview._weaponRotationStartDelay = 0.6f;
        preview._rotationSpeed = 40;
        // Negative, so that the near side follows the finger.
        preview._swipeSpeed = -320;
    };
}

// The id is allowed here but read by the constructor, which also sets `SkinIdSO` once the entry
// has its final address. A skin without a flag gets the plain picture and material.
SkinSO ReadSkin(const AssetNode& node) {
    node.AllowOnly({"id", "name", "rarity", "flag", "price", "levels", "premium"});
    SkinSO skin{.SkinType = SkinType::Flags, .SkinName = node["name"].String()};
    if (const auto price = node.Find("price")) skin.SkinPrice = price->Int(0);
    if (const auto levels = node.Find("levels")) skin.CompleteMissionsToUnlock = levels->Int(0);
    if (const auto premium = node.Find("premium")) skin.IsPremium = premium->Bool();

    const auto flag = node.Find("flag");
    skin.SkinSprite = flag ? ReadPicture(*flag, "flags/") : engine::Sprite("ui/plain_flag");
    skin.SkinLockedSprite = skin.SkinSprite;
    skin.Material = flag ? FlagSkinMaterial(flag->String()) : PlainSkinMaterial();
    skin.SkinModelPrefab = PreviewModel(skin.Material);
    return skin;
}

StatSO ReadRarity(const AssetNode& node) {
    const auto rarity = node.Find("rarity");
    return {"Rarity", rarity ? rarity->Int(0, 100) : 0};
}

}  // namespace

SkinTable::SkinTable(const AssetNode& file) {
    file.AllowOnly({"skins", "equipped", "everyFifthLevel"});
    for (const AssetNode& node : file["skins"].Items()) {
        const std::string id = node["id"].String();
        // Looked up before the skin is added, or it would find itself.
        if (Find(id)) node["id"].Fail("another skin has this id");
        if (all_.size() == kMostSkins) node.Fail("the skins panel has no room for this skin");
        // The list never moves its elements, so pointers to earlier entries stay good as it grows.
        // A vector would break them.
        Entry& entry = entries_.emplace_back(Entry{SkinIdSO(id), ReadSkin(node), ReadRarity(node)});
        entry.skin.SkinIdSO = &entry.identity;
        all_.push_back(&entry.skin);
    }
    // `Named` searches the skins read above, so this cannot come earlier.
    equipped_ = &Named(file["equipped"]);
    for (const AssetNode& id : file["everyFifthLevel"].Items()) {
        // Each id fills five levels in a row: with two ids, places 0 to 4 hold the first and 5 to
        // 9 the second.
        unlocksByLevel_.insert(unlocksByLevel_.end(), kLevelsPerUnlock, &Named(id));
    }
    if (unlocksByLevel_.empty()) file["everyFifthLevel"].Fail("needs at least one skin");
}

std::optional<int> SkinTable::WinsUntilOffered(const SkinSO& skin, int levelsPlayed,
                                               const OwnsSkin& owns) const {
    const std::int64_t lastListed = std::ssize(unlocksByLevel_);
    // Begins at the next multiple of five: after 7 levels the first try is 3 wins, for level 10,
    // and after 5 levels it is 5 wins. Later tries are five apart.
    for (int wins = kLevelsPerUnlock - levelsPlayed % kLevelsPerUnlock;; wins += kLevelsPerUnlock) {
        // Levels past the list are asked about as its last one. The sum is made in 64 bits so that
        // a huge level count cannot overflow before it is cut down.
        const std::int64_t level = std::min(std::int64_t{levelsPlayed} + wins, lastListed);
        if (SkinOnOffer(unlocksByLevel_, static_cast<int>(level), owns) == &skin) return wins;
        // Further wins would only repeat the same question, so the search ends here.
        if (level == lastListed) return {};
    }
}

const StatSO& SkinTable::RarityOf(const SkinSO& skin) const {
    // Matches the address, so the caller must pass the table's own skin and not a copy of it.
    return std::ranges::find(entries_, &skin, [](const Entry& entry) { return &entry.skin; })->rarity;
}

const SkinSO& SkinTable::Named(const AssetNode& id) const {
    const SkinSO* skin = Find(id.String());
    if (!skin) id.Fail("no skin has this id");
    return *skin;
}

SkinsDataDB SkinTable::FirstTree() const {
    SkinsTypeDB flags{SkinType::Flags};
    for (const SkinSO* skin : all_) {
        flags._skinsDataDBList.push_back({skin->SkinIdSO, skin == equipped_, skin == equipped_});
    }
    return {{flags}};
}

// Searches `all_`, which the constructor fills as it goes, so it also serves to spot a repeated id
// halfway through loading. Null means no match.
const SkinSO* SkinTable::Find(const std::string& id) const {
    for (const SkinSO* skin : all_) {
        if (skin->SkinIdSO->id == id) return skin;
    }
    return nullptr;
}

}  // namespace content
