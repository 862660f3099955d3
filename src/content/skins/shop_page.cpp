/*
 * Builds the hidden shop page with one shelf for each shop offer of the catalogue. `AddShop` makes
 * a shelf, connects its claim to the reward card and then adds its free item to the panel's list.
 * An offer's reward decides how its shelf looks and whether claiming it brings up a card.
 */
#include "content/catalogue/catalogue.h"
#include "content/skins/pages.h"
#include "content/skins/widgets.h"
#include "content/theme/theme.h"
#include "engine/base/format.h"
#include "skins/cards/reward_card_presenter.h"
#include "skins/shop/ui_free_item.h"
#include "skins/shop/ui_shop_panel.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kFirstShelfDown = 350;
// A shelf is 364 high, so this pitch leaves 24 between two of them: they are placed at 350, 738,
// 1126 and so on.
constexpr float kShelfPitch = 388;
constexpr Paint kShelfPaints[] = {Paint::Green, Paint::Blue, Paint::Purple};

// Splits the rewards into cash and skins for the goods, the caption and the claim alike; a new
// kind of reward would be treated as a skin in all three.
bool IsCash(const ItemSO& reward) {
    return reward.ItemType == ItemType::Currency;
}

void AddGoods(SceneObject& shelf, const ItemSO& reward) {
    SceneObject& goods = AddRect(shelf, "Goods", Left(215, 8, 330, 330));
    AddRays(goods, Stretch(-10));
    if (IsCash(reward)) {
        AddImage(goods, Stretch(28), reward.Sprite).keepAspect = true;
    } else {
        AddFlag(goods, Center(0, -10, 270, 180), reward.Sprite);
        AddIcon(goods, Center(-120, 95, 110, 110), "crown");
    }
}

UIFreeItem& AddShelf(SceneObject& stall, std::size_t index, const FreeOffer& offer,
                     AdNotAvailablePanel& notice) {
    // The paints repeat after the third shelf: index 3 is green again.
    const Paint paint = kShelfPaints[index % std::size(kShelfPaints)];
    const float down = kFirstShelfDown + kShelfPitch * static_cast<float>(index);
    SceneObject& shelf = AddImage(stall, Top(0, down, 890, 364), Slab(paint)).Object();
    const ItemSO& reward = offer.Reward();

    AddGoods(shelf, reward);
    AddHeading(shelf, Right(250, 130, 430, 60), offer.item.Name, 46, engine::kWhite, OutlineOf(paint));
    // Cash shows its amount in large figures; a skin shows its name, set smaller because names run
    // longer.
    AddHeading(shelf, Right(250, 54, 430, 100), IsCash(reward) ? AmountOf(offer) : reward.ItemName,
               IsCash(reward) ? 92 : 66, colors::kGold);
    return AddFreeItem(shelf, engine::Format("shop.claim.{}", index + 1), Right(250, -88, 390, 124), "CLAIM",
                       offer, notice);
}

void PresentCards(UIFreeItem& item, SceneObject& page) {
    // The handler keeps a reference to the page, which therefore has to outlive the connection. A
    // claimed skin passes through here without a card.
    item.onClaimed.Connect(&page, [&page](const ItemSO& reward) {
        if (IsCash(reward))
            page.Instantiate(BuildRewardCard, "RewardCard").Require<RewardCardPresenter>().Present(reward);
    });
}

}  // namespace

UIShopPanel& AddShop(const SkinScreensHost& host) {
    SceneObject& page = AddHiddenGroup(host.canvas, "Shop").Object();
    auto& shop = page.Add<UIShopPanel>();
    AddBackdrop(page, Paint::Orange);
    SceneObject& column = AddColumn(page);
    AddRays(column, Center(0, 0, 2800, 2800), {1, 1, 1, 0.7f});
    shop._closeButton = AddCloseButton(column, "shop.close", true, kPageClosePlace).button;

    SceneObject& stall = AddPanel(column, "Stall", Center(0, -125, 980, 1370));
    AddImage(stall, Top(0, 30, 1060, 250), engine::Sprite("ui/awning"));
    AddRibbon(stall, Top(0, -45, 520, 160), "SHOP", Paint::Blue);
    for (const FreeOffer& offer : Catalogue::Get().rewards.shop) {
        // The list's size serves as the index, so it must be read before this item is appended:
        // the first shelf gets 0 and its button the name "shop.claim.1".
        UIFreeItem& item = AddShelf(stall, shop._uIFreeItems.size(), offer, host.notice);
        PresentCards(item, page);
        shop._uIFreeItems.emplace_back(item);
    }
    return shop;
}

}  // namespace content
