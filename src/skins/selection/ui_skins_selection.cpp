/*
 * Sets up a page of skins, and answers which button belongs to a skin and whether a skin is
 * unlocked or for sale. Setup collects the skin buttons, pairs them by position with the catalogue
 * entries, connects their signals and then puts the equipped skin on display. Through those
 * signals the buttons hand over their previews, pass on presses and report changes to the count of
 * new skins. The equipped skin and the skin on display are tracked separately, and start out the
 * same.
 */
#include "skins/selection/ui_skins_selection.h"

#include <algorithm>

#include "core/data/data_handler.h"
#include "core/events/event_manager.h"
#include "core/runtime_data.h"
#include "kit/button_press_sound.h"
#include "skins/panel/ui_skin_type_tab.h"
#include "skins/preview/preview.h"
#include "skins/selection/action_buttons.h"
#include "skins/selection/ui_skin_button.h"

using KestrumStudio::Plugin::DataHandler;
using KestrumStudio::Plugin::RuntimeData;

void UISkinsSelection::Initialize(SkinsTypeDB& skinsTypeDB, engine::SceneObject& skinsPreviewHolder,
                                  const engine::Sprite& skinPurchaseBgSprite,
                                  const engine::Sprite& skinSelectBgSprite,
                                  const engine::Sprite& skinDefaultBgSprite) {
    _skinsTypeDB = &skinsTypeDB;
    _buyButton->Initialize();
    _equipButton->Initialize();
    _uISkinTypeTab->InitializeLabel();
    const auto buttons = Object().GetAllInChildren<UISkinButton>();
    _uiSkinButtons.assign(buttons.begin(), buttons.end());
    _buyButton->Button().onClick.Connect(this, &UISkinsSelection::OnBuyButtonPressed);
    _equipButton->Button().onClick.Connect(this, &UISkinsSelection::OnSelectButtonPressed);

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        UISkinButton& button = *buttons[i];
        // Pairing is by index, so button 2 takes entry 2; at() throws if the list is shorter than
        // the row of buttons.
        const SkinSO& skin = *_skinsListSO.at(i);
        // Connected ahead of the button's Initialize, so that a preview or a count it reports on
        // the way is received.
        button.OnUISkinButtonPressed.Connect(this, &UISkinsSelection::OnSkinsListButtonPressed);
        button.OnSkinPreviewInitialized.Connect(this, &UISkinsSelection::OnWeaponPreviewInitialized);
        button.OnNotificationUpdate.Connect(this, &UISkinsSelection::UpdateLabel);
        button.Initialize(*skinsTypeDB.GetSkinById(skin.SkinIdSO), skin, skinsPreviewHolder,
                          skinPurchaseBgSprite, skinSelectBgSprite, skinDefaultBgSprite,
                          _skinSelectedTextColor, _skinUnSelectedTextColor);
    }

    _canvasGroup = Object().Require<engine::CanvasGroup>();
    // Needs the filled button list, which FindButton searches, and buttons that already know their
    // skin.
    SetInitialSelectedSkinButton();
    _buttonPressSound = Object().Require<ButtonPressSound>();
    _totalCompletedLevelsCount = DataHandler::Instance().GetPlayerData().levelsPlayed;
    KestrumPlugin::EventManager::AddListener(this, &UISkinsSelection::OnSkinPurchasedEvent);
}

void UISkinsSelection::Destroy() {
    for (const auto& button : _uiSkinButtons) {
        button->DestroyButton();
        button->OnUISkinButtonPressed.Disconnect(this, &UISkinsSelection::OnSkinsListButtonPressed);
        button->OnNotificationUpdate.Disconnect(this, &UISkinsSelection::UpdateLabel);
    }
    _buyButton->ClearListeners();
    _equipButton->ClearListeners();
    KestrumPlugin::EventManager::RemoveListener(this, &UISkinsSelection::OnSkinPurchasedEvent);
}

void UISkinsSelection::SetInitialSelectedSkinButton() {
    _lastSelectedSkinInDB = _skinsTypeDB->GetSelectedSkinFromDB();
    _lastSelectedUISkinButton = FindButton(_lastSelectedSkinInDB->SkinIdSO);
    ConfiguureSelectedSkinUI(*_lastSelectedUISkinButton);
    // Equip writes this again later; setting it here gives it a value even if the player never
    // equips anything.
    RuntimeData::Instance().SkinIdToLoad = _lastSelectedSkinInDB->SkinIdSO;
}

void UISkinsSelection::OnWeaponPreviewInitialized(Preview& preview) {
    // A preview announced twice is kept once, or ShowPreview would stop and restart it within one
    // pass.
    if (std::ranges::count(_skinPreviews, &preview, &engine::Ref<Preview>::Get) == 0) {
        _skinPreviews.emplace_back(preview);
    }
}

// The value is a change, not a total. The tab takes it in first, so that whether the label shows
// is decided on the new count.
void UISkinsSelection::UpdateLabel(int value) {
    _uISkinTypeTab->UpdateLabel(value);
    _uISkinTypeTab->CheckAndUpdateLabelShowStatus();
}

UISkinButton* UISkinsSelection::FindButton(const SkinIdSO* skinIdSO) const {
    for (const auto& button : _uiSkinButtons) {
        if (button->SkinSO().SkinIdSO == skinIdSO) return button;
    }
    return nullptr;
}

bool UISkinsSelection::SkinUnlocked(const UISkinButton& button) const {
    // Reaching the threshold is enough: 20 levels unlock a skin that asks for 20, while 19 do not.
    // An owned skin counts as unlocked at any level.
    return _totalCompletedLevelsCount >= button.SkinSO().CompleteMissionsToUnlock || button.SkinPurchased();
}

bool UISkinsSelection::IsForSale(const UISkinButton& button) const {
    return SkinUnlocked(button) && !button.SkinPurchased() && !button.SkinSO().IsPremium;
}
