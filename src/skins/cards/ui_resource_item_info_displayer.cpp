#include "skins/cards/ui_resource_item_info_displayer.h"

#include "engine/base/format.h"
#include "engine/base/saturate.h"

namespace {

constexpr float kBarFill = 0.5f;
constexpr float kCountDelay = 0.25f;

}  // namespace

void UIResourceItemInfoDisplayer::Initialize(const ItemSO& itemSO) {
    UIItemInfoDisplayer::Initialize(itemSO);
    OnInfoPanelShown.Connect(this, &UIResourceItemInfoDisplayer::StartCounter);
    OnRewardDoubled.Connect(this, &UIResourceItemInfoDisplayer::HandleDoubleRewardAction);
}

void UIResourceItemInfoDisplayer::FillData() {
    UIItemInfoDisplayer::FillData();
    _slider->fillAmount = 0;
    newCurrencyValue = currentAvailableCurrency + _itemSO->Amount;
    _yourCurrencyText->text = engine::Format("Your {}:", _itemSO->ItemName);
    _currencyAmountText->text = engine::Format("{}", currentAvailableCurrency);
}

void UIResourceItemInfoDisplayer::Destroy() {
    UIItemInfoDisplayer::Destroy();
    OnInfoPanelShown.Disconnect(this, &UIResourceItemInfoDisplayer::StartCounter);
    OnRewardDoubled.Disconnect(this, &UIResourceItemInfoDisplayer::HandleDoubleRewardAction);
}

void UIResourceItemInfoDisplayer::StartCounter() {
    DoCounter(*_currencyAmountText, engine::Saturate<int>(currentAvailableCurrency),
              engine::Saturate<int>(newCurrencyValue), kBarFill, kCountDelay, true);
}
