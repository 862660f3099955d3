/*
 * Fills a parent with one tile for each skin, laid out four to a row from the top left. A tile is
 * a stack of layers in which a later one covers an earlier one: the "Owned" text, the price tag,
 * the mark for the skin in use, the lock and the "NEW" mark. `AddTile` builds the stack and hands
 * the layers that change to the tile's `UISkinButton`. Places are shares of the parent or the
 * tile, so the grid stretches with both.
 */
#include "content/skins/skin_grid.h"

#include <algorithm>

#include "content/catalogue/catalogue.h"
#include "content/skins/widgets.h"
#include "content/theme/theme.h"
#include "core/data/data_handler.h"
#include "engine/base/format.h"
#include "skins/selection/locked_notices.h"
#include "skins/selection/ui_purchaseable_panel.h"
#include "skins/selection/ui_skin_button.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Four by three makes room for twelve tiles. A thirteenth, index 12, would get row -1 and lie
// below the parent, so a longer catalogue needs more rows here.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kGap = 10;

/// Pinned at a share of the tile's height, so that a taller tile spreads its content.
Place Row(float share, float y, float width, float height) {
    return {{0.5f, share}, {0.5f, share}, {0, y}, {width, height}};
}

const Place kFlagPlace = Row(0.66f, 10, 132, 88);
const Place kNamePlace = Row(0.42f, -7, 194, 42);
const Place kTagPlace = Row(0.24f, -10, 200, 44);

Place Cell(int index) {
    // Rows count from the bottom, as anchors do, so the index is turned over. Index 5 gives column
    // 1 and row 3 - 1 - 1 = 1, hence anchors from (0.25, 0.33) to (0.5, 0.67); the negative size
    // then takes the gap off the cell.
    const Vec2 cell{index % kColumns, kRows - 1 - index / kColumns};
    const Vec2 cells{kColumns, kRows};
    return {.anchorMin = cell / cells, .anchorMax = (cell + 1.0f) / cells, .size = Vec2{-kGap}};
}

/// How to get a skin that is not for sale. It counts wins, since a replayed level shows its own number.
std::string SourceOf(const SkinSO& skin) {
    // A skin that no level unlocks comes from the shop. For the others the player's count of
    // levels played decides: no value means the offer has gone by, 1 gives "Next win" and 3 gives
    // "In 3 wins". The text is worked out once, as the tile is built, so the player's data must be
    // there by then.
    const SkinTable& skins = Catalogue::Get().skins;
    if (std::ranges::count(skins.UnlocksByLevel(), &skin) == 0) return "In shop";
    const int levelsPlayed = KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().levelsPlayed;
    const std::optional<int> wins = skins.WinsUntilOffered(skin, levelsPlayed);
    if (!wins) return "Missed";
    return *wins == 1 ? "Next win" : engine::Format("In {} wins", *wins);
}

void AddPriceTag(SceneObject& tile, const SkinSO& skin, UISkinButton& button) {
    SceneObject& tag = AsCover(AddPill(tile, kTagPlace, skin.IsPremium ? colors::kPurple : colors::kInk));
    AddIcon(tag, Left(22, 0, 46, 46), skin.IsPremium ? "crown" : "cash");
    const Place text = Stretch(48, 0, 12, 0);
    button._priceLabel = tag;
    button._skinPriceText = AddBody(tag, text, "", 34, colors::kGold);
    if (!skin.IsPremium) return;
    // The price text stays bound to the button but is disabled, because the source of a premium
    // skin is written in the same place and the two would overlap.
    button._skinPriceText->SetEnabled(false);
    AddBody(tag, text, SourceOf(skin), 32, engine::kWhite);
}

// Lies exactly where the price tag does and is added after it, so switching it on is enough to
// hide the tag.
SceneObject& AddEquippedMark(SceneObject& tile) {
    SceneObject& mark = AsCover(AddPill(tile, kTagPlace, engine::Rgb(0x27a338)));
    AddBody(mark, Stretch(12, 0, 12, 0), "In use", 32, engine::kWhite);
    mark.SetActive(false);
    return mark;
}

// Covers the whole tile, and so repeats the flag, tinted, at the same place as the one beneath.
UISkinLockedPanel& AddLock(SceneObject& tile) {
    SceneObject& cover = AsCover(AddImage(tile, Stretch(), engine::Sprite("ui/card_locked", 52)));
    auto& lock = cover.Add<UISkinLockedPanel>();
    lock._lockedSkinImage = AddFlag(cover, kFlagPlace);
    lock._lockedSkinImage->color = engine::Rgb(0x8f93b8);
    AddIcon(cover, Row(0.66f, -28, 80, 80), "lock");
    lock._missionsLeftText = AddBody(cover, Row(0.28f, -11, 198, 44), "", 32, engine::kWhite);
    return lock;
}

/// Marks the skins that the badges count.
void AddNewMark(SceneObject& tile, UISkinButton& button) {
    SceneObject& mark = AddHiddenGroup(tile, "New", TopRight(40, 24, 96, 44)).Object();
    AddSticker(mark, Stretch(), "NEW");
    auto& notice = mark.Add<UIPurchaseablePanel>();
    // Set before `Initialize`, so that the notice has its rectangle by then.
    notice._notificationRectTransform = mark;
    notice.Initialize();
    // Only the sign of the change counts here; zero leaves the mark as it is.
    button.OnNotificationUpdate.Connect(&notice, [&notice](int change) {
        if (change > 0) notice.Show();
        if (change < 0) notice.Hide();
    });
}

void AddTile(SceneObject& grid, int index, const SkinSO& skin) {
    SceneObject& tile = AddRect(grid, engine::Format("skins.item.{}", index + 1), Cell(index));
    tile.Add<engine::Image>();
    tile.Add<engine::Button>();
    auto& button = tile.Add<UISkinButton>();
    button._skinImage = AddFlag(tile, kFlagPlace);
    button._skinNameText = AddBody(tile, kNamePlace, "", 35);
    // Shows when neither tag lies over it.
    AddBody(tile, kTagPlace, "Owned", 32, OutlineOf(Paint::Green));
    AddPriceTag(tile, skin, button);
    button._skinEquippedLabel = AddEquippedMark(tile);
    button._uISkinLockedPanel = AddLock(tile);
    // Comes last so that the mark stays above the lock's cover.
    AddNewMark(tile, button);
}

}  // namespace

void AddSkinGrid(SceneObject& parent) {
    int index = 0;
    for (const SkinSO* skin : Catalogue::Get().skins.All()) AddTile(parent, index++, *skin);
}

}  // namespace content
