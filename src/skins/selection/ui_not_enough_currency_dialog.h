#pragma once

#include "engine/ui/controls.h"

class UIFreeItem;

/// Offers free coins when cash is short. Activating its object opens it.
class UINotEnoughCurrencyDialog : public engine::Component {
public:
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<UIFreeItem> _uIFreeCoinsItem;
    engine::Ref<engine::Button> _closeButton;

    /// The dialog sets itself up at every opening, so its owner has nothing to do.
    void Initialize() {}
    void Destroy() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Cash is not for sale.
    void OnPurchaseButtonPressed() {}
    void OnCloseButtonPressed();
};
