#include "skins/selection/action_buttons.h"

#include "skins/selection/helper.h"

void FadingButton::Initialize() {
    button_ = Object().Require<engine::Button>();
    canvasGroup_ = Object().Require<engine::CanvasGroup>();
}

void FadingButton::ClearListeners() {
    if (button_) button_->onClick.Clear();
}

void UIBuyButton::Initialize() {
    FadingButton::Initialize();
    InitialPosition = Object().LocalPosition();
}

void UIBuyButton::ShowPrice(int priceAmount) {
    _buyButtonPriceText->text = Helper::AbbreviateNumber(priceAmount);
}
