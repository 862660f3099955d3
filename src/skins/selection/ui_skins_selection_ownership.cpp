// The page's changes of ownership: buying, equipping, and a skin that is granted elsewhere.

#include "core/data/data_handler.h"
#include "core/events/event_manager.h"
#include "core/runtime_data.h"
#include "kit/ui_effects.h"
#include "skins/selection/action_buttons.h"
#include "skins/selection/ui_not_enough_currency_dialog.h"
#include "skins/selection/ui_skin_button.h"
#include "skins/selection/ui_skins_selection.h"

using KestrumStudio::Plugin::CurrencyType;
using KestrumStudio::Plugin::DataHandler;
using KestrumStudio::Plugin::RuntimeData;

void UISkinsSelection::OnBuyButtonPressed() {
    BounceAndAct(_buyButton->Object(), &UISkinsSelection::Buy);
}

void UISkinsSelection::OnSelectButtonPressed() {
    BounceAndAct(_equipButton->Object(), &UISkinsSelection::Equip);
}

void UISkinsSelection::BounceAndAct(engine::SceneObject& button, void (UISkinsSelection::*act)()) {
    // A press is for the skin on display at the press, not for one that a tap shows while the button bounces.
    const UISkinButton* shown = _currentlyPressedUISkinButton;
    const auto actIfStillShown = [this, shown, act] {
        // Runs when the bounce completes, and does nothing if another skin has come on display
        // since the press.
        if (shown && shown == _currentlyPressedUISkinButton) (this->*act)();
    };
    kit::Bounce(button).OnComplete({this, actIfStillShown});
}

void UISkinsSelection::Buy() {
    UISkinButton& button = *_currentlyPressedUISkinButton;
    // Checked again because two quick presses can both get here: the second finds the skin owned
    // and stops, so the price is taken once.
    if (!IsForSale(button)) return;

    DataHandler& data = DataHandler::Instance();
    const int price = button.SkinSO().SkinPrice;
    // Cash equal to the price is enough: 500 buys a skin at 500, while 499 opens the dialog and
    // changes nothing.
    if (data.GetCurrencyValue(CurrencyType::Cash) < price) {
        return _uiNotEnoughCurrencyDialog->Object().SetActive(true);
    }
    // Stored in one frame, so the cash and what it bought reach the disk together.
    data.MinusCurrency({CurrencyType::Cash, price}, true);
    // Set before ShowAsOwned, which picks the page's controls from this flag.
    button.SkinDB().IsSkinPurchased = true;
    data.SaveSkinsData();
    ShowAsOwned(button);
}

void UISkinsSelection::Equip() {
    UISkinButton& button = *_currentlyPressedUISkinButton;
    if (!button.SkinPurchased()) return;

    // The old skin is cleared before the new one is set. If both are the same skin, as after a
    // second press, it still ends up equipped; the other order would leave no skin equipped.
    _lastSelectedSkinInDB->IsSkinSelected = false;
    _lastSelectedUISkinButton->UnselectSkin();
    button.SkinDB().IsSkinSelected = true;
    button.PerformSelectionActions();
    // Reads the flags just written, and so swaps the equip button for the equipped label.
    ConfiguureSelectedSkinUI(button);
    _lastSelectedSkinInDB = &button.SkinDB();
    _lastSelectedUISkinButton = button;
    DataHandler::Instance().SaveSkinsData();

    // Written before the event goes out, so that a listener reading it finds the new skin.
    RuntimeData::Instance().SkinIdToLoad = button.SkinSO().SkinIdSO;
    Events::SkinEquippedEvent.SkinIdSO = button.SkinSO().SkinIdSO;
    KestrumPlugin::EventManager::RaiseEvent(Events::SkinEquippedEvent);
}

void UISkinsSelection::OnSkinPurchasedEvent(const SkinPurchaseEvent& event) {
    UISkinButton* button = FindButton(event.SkinIdSO);
    // Ignores skins that are not on this page. Whoever raises the event must have marked the skin
    // as purchased already, since this only refreshes the display.
    if (button && button->SkinPurchased()) ShowAsOwned(*button);
}

void UISkinsSelection::ShowAsOwned(UISkinButton& button) {
    button.PerformUnlockedActions();
    button.PerformPurchasedActions();
    button.StopCountingAsNew();
    // The skin that became owned need not be the one on display. If skin B is granted while A is
    // shown, B takes its owned look and A keeps the select image; if they are the same, the image
    // is put back over the owned look.
    _currentlyPressedUISkinButton->ChangeBgImageToSelectImage();
    ConfiguureSelectedSkinUI(*_currentlyPressedUISkinButton);
}
