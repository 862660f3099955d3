/*
 * Puts together the skins panel: the studio with its model, the page with its display and sheet,
 * the tab, the free cash and the close button. `AddSkinsPanel` works from the outside in, and the
 * helpers bind the parts they make to `UISkinsPanel` or `UISkinsSelection`. Some bindings need
 * earlier ones: the page takes the tab, and `SideBySide` takes the camera that `BindStage` has
 * stored. The places here describe the narrow window; `SideBySide` moves the parts when the window
 * is wide.
 */
#include "content/catalogue/catalogue.h"
#include "content/skins/pages.h"
#include "content/skins/side_by_side.h"
#include "content/skins/skin_grid.h"
#include "content/skins/skin_popups.h"
#include "content/skins/studio.h"
#include "content/skins/widgets.h"
#include "content/sound.h"
#include "content/theme/theme.h"
#include "kit/button_press_sound.h"
#include "kit/view.h"
#include "skins/panel/ui_skin_panel_button.h"
#include "skins/panel/ui_skin_type_tab.h"
#include "skins/panel/ui_skins_panel.h"
#include "skins/preview/ui_stat.h"
#include "skins/selection/action_buttons.h"
#include "skins/selection/locked_notices.h"
#include "skins/selection/ui_not_enough_currency_dialog.h"
#include "skins/selection/ui_skins_selection.h"
#include "skins/shop/ui_free_item.h"

namespace content {
namespace {

using engine::SceneObject;

// The studio's camera is centred in the window, so all is placed from the middle. A taller window makes the
// sheet longer.
const Place kSheet{
    .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0.5f}, .position = {0, -26}, .size = {1050, -68}};
// Shared by the equip and buy buttons and both status plates, which take turns in one spot. It
// reaches down to 26 - 66 = -40, which is 20 above the sheet's top edge.
const Place kAction = Center(0, 26, 380, 132);
/// Rises part of the way into the room that a taller window leaves above the model.
const Place kName{
    .anchorMin = {0.5f, 0.62f}, .anchorMax = {0.5f, 0.62f}, .position = {0, 431}, .size = {800, 110}};

// The tab's place is tied to `kTabOverlap` in side_by_side.cpp. Its left edge, -370 - 110 = -480,
// lies 45 in from the sheet's at -525, and its middle, -28, lies 32 above the sheet's top at -60.
// Move the tab or the sheet and those two numbers have to follow.
UISkinTypeTab& AddTab(SceneObject& column) {
    const ButtonParts parts = AddButton(column, "skins.tab.1", Center(-370, -28, 220, 116),
                                        {.paint = Paint::Blue, .caption = "Flags"});
    auto& tab = parts.object.Add<UISkinTypeTab>();
    tab._skinSelectionTabType = SkinType::Flags;
    tab._tabText = parts.caption;
    AddBadgeTo(tab, parts.face);
    return tab;
}

void AddDisplay(SceneObject& object, UISkinsSelection& page) {
    page._skinNameText = AddHeading(object, kName, "", 88);
    SceneObject& turntable = AddRect(object, "skins.preview", Center(0, 350, 1080, 470));
    AddSparkles(turntable, Stretch(120, 0, 120, 100)).rate = 3;
    // Takes the presses over the model and passes both ends of a swipe to the page. The model
    // itself is drawn by the studio's camera, so this rectangle is what there is to touch.
    auto& swipe = turntable.Add<engine::Control>();
    swipe.onPress.Connect(&page, &UISkinsSelection::OnWeaponSwipeButtonPressed);
    swipe.onRelease.Connect(&page, &UISkinsSelection::OnWeaponSwipeButtonReleased);
}

void AddRarity(SceneObject& object, UISkinsSelection& page) {
    SceneObject& plate = AddWell(object, Center(378, 16, 270, 112), colors::kInk).Object();
    auto& stat = plate.Add<UIStat>();
    stat._statName = AddBody(plate, TopLeft(94, 36, 140, 48), "", 38, engine::kWhite);
    stat._statName->align = engine::Label::Align::Left;
    stat._statText = AddBody(plate, TopRight(64, 36, 80, 48), "", 42, colors::kGold);
    stat._statText->align = engine::Label::Align::Right;
    stat._statImage = AddProgressBar(plate, Bottom(0, 32, 230, 36), colors::kGold);
    // The plate is filled through this signal alone, so it stays blank until the page first
    // reports a skin. The handler holds a reference to the stat, which is therefore also named as
    // the receiver.
    page.onSkinShown.Connect(
        &stat, [&stat](const SkinSO& skin) { stat.Initialize(Catalogue::Get().skins.RarityOf(skin)); });
}

// The text serves as the group's name too. The group comes back hidden, and the caller raises its
// alpha if it should show from the start.
engine::CanvasGroup& AddStatus(SceneObject& object, const std::string& icon, const std::string& text) {
    engine::CanvasGroup& group = AddHiddenGroup(object, text, kAction);
    SceneObject& plate = AddPill(group.Object(), Center(0, 4, 330, 100), colors::kInk).Object();
    AddIcon(plate, Left(58, 0, 72, 72), icon);
    AddHeading(plate, Stretch(100, 0, 28, 0), text, 50);
    return group;
}

void AddActions(SceneObject& object, UISkinsSelection& page) {
    // Lies beneath the other three, and shows when none of them does.
    AddStatus(object, "crown", "PREMIUM").alpha = 1;
    // Bound to the page, which can show it over the premium plate; that plate is bound to nothing
    // and keeps its alpha of 1.
    page._equippedLabel = AddStatus(object, "check", "EQUIPPED");

    const ButtonParts equip = AddButton(object, "skins.equip", kAction,
                                        {.paint = Paint::Blue, .icon = "skins", .caption = "EQUIP"});
    equip.object.Add<engine::CanvasGroup>();
    page._equipButton = equip.object.Add<UISelectButton>();

    const ButtonParts buy = AddButton(object, "skins.buy", kAction, {.icon = "cash", .caption = "0"});
    buy.object.Add<engine::CanvasGroup>();
    page._buyButton = buy.object.Add<UIBuyButton>();
    // The button's caption doubles as the price label, so the "0" above is a first text to be
    // replaced.
    page._buyButton->_buyButtonPriceText = buy.caption;
}

// Needs the tab to exist already. The page is then added to the column after it, so the sheet lies
// over the tab's lower edge.
UISkinsSelection& AddFlagsPage(SceneObject& column, UISkinTypeTab& tab) {
    SceneObject& object = AddHiddenGroup(column, "Flags").Object();
    auto& page = object.Add<UISkinsSelection>();
    page._skinType = SkinType::Flags;
    // The grid is filled from this same list, so the tiles and the page agree on the number of
    // skins and their order.
    page._skinsListSO = Catalogue::Get().skins.All();
    page._uISkinTypeTab = tab;
    page._skinSelectedTextColor = OutlineOf(Paint::Orange);
    page._skinUnSelectedTextColor = colors::kSlate;
    AddSound(object);
    object.Add<ButtonPressSound>()._audioClip = engine::AudioClip("toggle");

    SceneObject& display = AddRect(object, "Display");
    AddDisplay(display, page);
    AddRarity(display, page);
    // The sheet's top is 60 below the column's middle and its bottom 8 above the column's lower
    // end. In a column 1660 high that makes it 830 - 68 = 762 high, the height that `kSheetSize`
    // in side_by_side.cpp counts on.
    SceneObject& sheet = AddPanel(object, "Sheet", kSheet);
    AddSkinGrid(AddRect(sheet, "Grid", Stretch(28, 24, 28, 38)));
    // The actions go into the display, not the sheet, so that they move aside with the model.
    AddActions(display, page);
    // Only half filled here: `AddSkinsPanel` adds the tab, the corner and the camera. All of them
    // must be set before the component starts, because `OnStart` reads each one to record where it
    // rests.
    auto& sides = object.Add<SideBySide>();
    // One entry is enough, since the name, the turntable, the rarity and the actions are children
    // of the display and move with it.
    sides.display = {display};
    sides.sheet = sheet;
    return page;
}

// Has to run before `SideBySide` is given its camera, which is read back from the panel.
void BindStage(UISkinsPanel& panel, const SkinScreensHost& host) {
    const Studio studio = AddStudio(host.scene);
    panel._skinsPreviewHolder = studio.previewHolder;
    panel._skinSelectionCameraGO = studio.camera;
    panel._mainCameraGO = host.mainCamera;
    panel._mainPanelView = host.startView;
    panel._uISkinPanelButton = host.skinsButton;
}

}  // namespace

UISkinsPanel& AddSkinsPanel(const SkinScreensHost& host) {
    SceneObject& object = AddHiddenGroup(host.canvas, "Skins").Object();
    auto& panel = object.Add<UISkinsPanel>();
    BindStage(panel, host);
    panel._skinDefaultBgSprite = engine::Sprite("ui/card", 52);
    panel._skinPurchaseBgSprite = engine::Sprite("ui/card_owned", 52);
    panel._skinSelectBgSprite = engine::Sprite("ui/card_chosen", 52);

    SceneObject& column = AddColumn(object);
    UISkinTypeTab& tab = AddTab(column);
    UISkinsSelection& page = AddFlagsPage(column, tab);
    const FreeOffer& offer = Catalogue::Get().rewards.skinsPanel;
    UIFreeItem& claim =
        AddFreeItem(column, "skins.claim", Top(190, 84, 280, 104), AmountOf(offer), offer, host.notice);
    panel._uIFreeCoinsItem = claim;
    const ButtonParts close = AddCloseButton(column, "skins.close", true, kPageClosePlace);
    panel._closeButton = close.button;

    auto& sides = page.Object().Require<SideBySide>();
    sides.camera = panel._skinSelectionCameraGO;
    sides.tab = tab.Object();
    // Both are shifted by the same distance, so they keep their spacing as one row.
    sides.corner = {claim.Object(), close.object};

    // The toast and the dialog go on the panel's own object after the column, so they lie over
    // everything in it. `SideBySide` does not know them, and they stay centred in a wide window.
    page._uILockedNotification = AddLockedToast(object);
    page._uiNotEnoughCurrencyDialog = AddNotEnoughCashDialog(object, host.notice);
    return panel;
}

}  // namespace content
