#include "content/skins/skin_grid.h"

#include <algorithm>

#include "content/catalogue/catalogue.h"
#include "content/skins/widgets.h"
#include "content/theme/theme.h"
#include "engine/base/format.h"
#include "skins/selection/locked_notices.h"
#include "skins/selection/ui_skin_button.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kGap = 10;

/// Pinned at a share of the tile's height, so that a taller tile spreads its content.
Place Row(float share, float y, float width, float height) {
    return {{0.5f, share}, {0.5f, share}, {0, y}, {width, height}};
}

const Place kFlagPlace = Row(0.66f, 12, 132, 88);
const Place kNamePlace = Row(0.42f, -7, 206, 40);
const Place kTagPlace = Row(0.24f, -9, 184, 42);

Place Cell(int index) {
    const Vec2 cell{index % kColumns, kRows - 1 - index / kColumns};
    const Vec2 cells{kColumns, kRows};
    return {.anchorMin = cell / cells, .anchorMax = (cell + 1.0f) / cells, .size = Vec2{-kGap}};
}

/// Where a skin that is not for sale comes from.
std::string SourceOf(const SkinSO& skin) {
    const auto& unlocks = Catalogue::Get().skins.UnlocksByLevel();
    const auto found = std::ranges::find(unlocks, &skin);
    if (found == unlocks.end()) return "In the shop";
    return engine::Format("Level {}", found - unlocks.begin() + SkinTable::kLevelsPerUnlock);
}

void AddPriceTag(SceneObject& tile, const SkinSO& skin, UISkinButton& button) {
    SceneObject& tag = AddPill(tile, kTagPlace, skin.IsPremium ? colors::kPurple : colors::kInk).Object();
    AddIcon(tag, Left(18, 0, 48, 48), skin.IsPremium ? "crown" : "cash");
    const Place text = Stretch(44, 0, 12, 0);
    button._priceLabel = tag;
    button._skinPriceText = AddBody(tag, text, "", 34, colors::kGold);
    if (!skin.IsPremium) return;
    button._skinPriceText->SetEnabled(false);
    AddBody(tag, text, SourceOf(skin), 30, engine::kWhite);
}

SceneObject& AddEquippedMark(SceneObject& tile) {
    SceneObject& mark = AddPill(tile, kTagPlace, engine::Rgb(0x27a338)).Object();
    AddBody(mark, Stretch(12, 0, 12, 0), "In use", 30, engine::kWhite);
    mark.SetActive(false);
    return mark;
}

UISkinLockedPanel& AddLock(SceneObject& tile) {
    SceneObject& cover = AddImage(tile, Stretch(), engine::Sprite("ui/card_locked", 52)).Object();
    auto& lock = cover.Add<UISkinLockedPanel>();
    lock._lockedSkinImage = AddFlag(cover, kFlagPlace);
    lock._lockedSkinImage->color = engine::Rgb(0x8f93b8);
    AddIcon(cover, Row(0.66f, -28, 80, 80), "lock");
    lock._missionsLeftText = AddBody(cover, Row(0.28f, -11, 192, 44), "", 30, engine::kWhite);
    return lock;
}

void AddTile(SceneObject& grid, int index, const SkinSO& skin) {
    SceneObject& tile = AddRect(grid, engine::Format("skins.item.{}", index + 1), Cell(index));
    tile.Add<engine::Image>();
    tile.Add<engine::Button>();
    auto& button = tile.Add<UISkinButton>();
    button._skinImage = AddFlag(tile, kFlagPlace);
    button._skinNameText = AddBody(tile, kNamePlace, "", 32);
    // Shows when neither tag lies over it.
    AddBody(tile, kTagPlace, "Owned", 30, OutlineOf(Paint::Green));
    AddPriceTag(tile, skin, button);
    button._skinEquippedLabel = AddEquippedMark(tile);
    button._uISkinLockedPanel = AddLock(tile);
}

}  // namespace

void AddSkinGrid(SceneObject& parent) {
    int index = 0;
    for (const SkinSO* skin : Catalogue::Get().skins.All()) AddTile(parent, index++, *skin);
}

}  // namespace content
