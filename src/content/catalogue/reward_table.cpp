/*
 * Turns two files into reward items and the free offers that hand them out. The items are read
 * first and owned by `items_`; the offers then look them up by id and keep plain pointers to them.
 * Ids taken by one offer are remembered while the next is read.
 */
#include "content/catalogue/reward_table.h"

#include "content/catalogue/picture.h"
#include "content/catalogue/skin_table.h"

namespace content {
namespace {

using engine::AssetNode;

/// As many as the shop has room for.
constexpr std::size_t kMostShopItems = 3;

std::unique_ptr<ItemSO> ReadCash(const AssetNode& node) {
    node.AllowOnly({"name", "amount", "icon"});
    auto item = std::make_unique<GameCurrencyItem>();
    item->ItemType = ItemType::Currency;
    item->ItemName = node["name"].String();
    item->Amount = node["amount"].Int(1);
    item->Sprite = ReadPicture(node["icon"], "icons/");
    return item;
}

// The name, picture and type come from the skin itself, so the entry may hold nothing else.
// `SkinIdSO` is a pointer into the skin table, which must therefore outlive the item.
std::unique_ptr<ItemSO> ReadSkinItem(const AssetNode& node, const SkinTable& skins) {
    node.AllowOnly({"skin"});
    const SkinSO& skin = skins.Named(node["skin"]);
    auto item = std::make_unique<SkinItem>();
    item->ItemType = ItemType::Character;
    item->ItemName = skin.SkinName;
    item->Amount = 1;
    item->Sprite = skin.SkinSprite;
    item->SkinIdSO = skin.SkinIdSO;
    item->SkinType = skin.SkinType;
    return item;
}

}  // namespace

RewardTable::RewardTable(const AssetNode& items, const AssetNode& freeItems, const SkinTable& skins) {
    for (const std::string& id : items.Keys()) {
        const AssetNode node = items[id];
        // A "skin" field alone decides the reader, and each reader refuses the fields of the
        // other.
        items_[id] = node.Find("skin") ? ReadSkinItem(node, skins) : ReadCash(node);
    }

    freeItems.AllowOnly({"shop", "skinsPanel", "notEnoughCash"});
    // One set serves the shop and both panels, so an id cannot be used twice across them.
    std::set<std::string> takenIds;
    for (const AssetNode& node : freeItems["shop"].Items()) {
        // Tested before adding, so three items fit and a fourth fails.
        if (shop.size() == kMostShopItems) node.Fail("the shop has no room for this item");
        shop.push_back(ReadOffer(node, takenIds));
    }
    skinsPanel = ReadOffer(freeItems["skinsPanel"], takenIds);
    notEnoughCash = ReadOffer(freeItems["notEnoughCash"], takenIds);
}

FreeOffer RewardTable::ReadOffer(const AssetNode& node, std::set<std::string>& takenIds) const {
    node.AllowOnly({"id", "name", "items", "cooldown", "unit"});
    FreeOffer offer{{.Name = node["name"].String(), .Id = node["id"].String()}, node["cooldown"].Int(1)};
    if (!takenIds.insert(offer.item.Id).second) node["id"].Fail("another free item has this id");
    if (node["unit"].String() != "Seconds") node["unit"].Fail("a free item counts down in \"Seconds\"");

    for (const AssetNode& id : node["items"].Items()) {
        const auto found = items_.find(id.String());
        if (found == items_.end()) id.Fail("no item has this id");
        // The map owns the item through a `unique_ptr`, so its address holds, and several offers
        // may share it.
        offer.item.ItemsSOList.push_back(found->second.get());
    }
    // `FreeOffer::Reward` takes the front of this list without a check.
    if (offer.item.ItemsSOList.empty()) node["items"].Fail("needs at least one item");
    return offer;
}

}  // namespace content
