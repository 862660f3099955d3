#include "skins/selection/ui_not_enough_currency_dialog.h"

#include "engine/scene/scene_object.h"
#include "skins/shop/ui_free_item.h"

void UINotEnoughCurrencyDialog::OnEnable() {
    _purchaseButton->onClick.Connect(this, &UINotEnoughCurrencyDialog::OnPurchaseButtonPressed);
    _closeButton->onClick.Connect(this, &UINotEnoughCurrencyDialog::OnCloseButtonPressed);
    _uIFreeCoinsItem->Initialize();
    _uIFreeCoinsItem->ViewShow();
}

void UINotEnoughCurrencyDialog::OnDisable() {
    _closeButton->onClick.Clear();
    _purchaseButton->onClick.Clear();
    _uIFreeCoinsItem->ViewHide();
    _uIFreeCoinsItem->Destroy();
}

void UINotEnoughCurrencyDialog::OnCloseButtonPressed() {
    Object().SetActive(false);
}
