/*
 * Builds the two upgrade cards of the start screen from one template, so that they differ only in
 * component type, name, title, icon and paint. A card's face holds an icon, a title, the step
 * between levels and a price, with two hidden covers: a tag that offers a video and a badge for a
 * card that is fully upgraded. The card component is given the labels, the covers, the rows of the
 * upgrade table and the notice, and is refreshed when cash changes.
 */
#include "content/screens/upgrade_cards.h"

#include "content/screens/upgrade_table.h"
#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "core/data/data_handler.h"
#include "kit/ad_not_available_panel.h"

namespace content {
namespace {

using engine::SceneObject;

// Filled in by position, so the two calls at the end of the file depend on this order of fields.
// The name goes to the button; the title is what is written on the card.
struct CardLook {
    const char* name;
    const char* title;
    const char* icon;
    Paint paint;
};

const Place kStep = Bottom(0, 146, 260, 64);
// Shared by both price tags, so that the video offer covers the cash price exactly.
const Place kPrice = Bottom(0, 66, 260, 86);

void AddStep(UpgradeButton& card, SceneObject& face) {
    SceneObject& plate = AddPill(face, kStep, engine::kWhite).Object();
    card.currentLevelText = AddBody(plate, Center(-68, 0, 84, 60), "", 40, colors::kInk);
    // The icon points up; a quarter turn clockwise makes it point from the current level to the
    // next.
    AddIcon(plate, Center(0, 0, 32, 32), "arrow_up")
        .Object()
        .SetLocalRotation(engine::FromEuler({0, 0, -90}));
    card.nextLevelText = AddBody(plate, Center(68, 0, 84, 60), "", 40, colors::kInk);
    // The same outline colour as on the orange video tag, so the two match.
    card.textColorForWatchVideo = OutlineOf(Paint::Orange);
}

engine::Label& AddPriceTag(SceneObject& parent, Paint paint, const char* icon, std::string text) {
    SceneObject& tag = AsCover(AddImage(parent, kPrice, Slab(paint)));
    AddIcon(tag, Left(52, 5, 58, 58), icon);
    return AddHeading(tag, Stretch(84, 4, 22, 14), std::move(text), 46, engine::kWhite, OutlineOf(paint));
}

SceneObject& AddFullyUpgraded(SceneObject& face) {
    SceneObject& badge = AsCover(AddCard(face, Bottom(0, 98, 272, 164)));
    AddIcon(badge, Top(0, 50, 76, 76), "crown");
    AddHeading(badge, Bottom(0, 52, 220, 60), "MAX", 54, colors::kGold);
    // Built switched off, since a card is not taken to be at its last level until its component
    // says so.
    badge.SetActive(false);
    return badge;
}

engine::ParticleImage& AddUpgradeBurst(SceneObject& card) {
    auto& burst = AddRect(card, "Burst", Stretch(40)).Add<engine::ParticleImage>();
    burst.sprite = Icon("arrow_up");
    burst.burstSeconds = 0.3f;
    burst.lifetime = {0.5f, 0.8f};
    burst.speed = {400, 800};
    burst.spread = 30;
    burst.size = {44, 76};
    return burst;
}

template <class Card>
Card& AddUpgradeCard(SceneObject& parent, const Place& place, const CardLook& look,
                     AdNotAvailablePanel& notice) {
    const ButtonParts parts = AddButton(parent, look.name, place, {.paint = look.paint});
    parts.button.greysOut = false;
    auto& card = parts.object.Add<Card>();
    AddIcon(parts.face, Top(0, 26, 140, 140), look.icon);
    AddHeading(parts.face, Top(0, 122, 270, 54), look.title, 40, engine::kWhite, OutlineOf(look.paint));
    AddStep(card, parts.face);
    card.priceLevelText = AddPriceTag(parts.face, Paint::Green, "cash", "");
    // Added after the cash price, and so on top of it when shown.
    card.bgForWatchVideo = AddHiddenGroup(parts.face, "Video");
    AddPriceTag(card.bgForWatchVideo->Object(), Paint::Orange, "video", "FREE");
    card.fullyUpgradedBadge = AddFullyUpgraded(parts.face);
    card.upgradeVFX = AddUpgradeBurst(parts.object);
    AddSound(parts.object, "upgrade");

    card.playerLevelsData = UpgradeTable::Get().rows;
    card._adNotAvailablePanel = notice;
    // Cash also changes elsewhere, and a card must not show a price when a press would start a video.
    KestrumStudio::Plugin::DataHandler::OnCurrencyValueUpdate.Connect(&card, [&card](const auto&, int, bool) {
        // The signal can come before the card has been initialised, and is then passed over.
        if (card.isInit) card.UpdateUI();
    });
    return card;
}

}  // namespace

IncreaseNumberButton& AddNumberCard(SceneObject& parent, const Place& place, AdNotAvailablePanel& notice) {
    return AddUpgradeCard<IncreaseNumberButton>(
        parent, place, {"upgrade.number", "NUMBER", "number_up", Paint::Blue}, notice);
}

IncreaseIncomeButton& AddIncomeCard(SceneObject& parent, const Place& place, AdNotAvailablePanel& notice) {
    return AddUpgradeCard<IncreaseIncomeButton>(
        parent, place, {"upgrade.income", "INCOME", "income", Paint::Purple}, notice);
}

}  // namespace content
