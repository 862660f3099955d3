#pragma once

#include "skins/cards/ui_item_info_displayer.h"

/// The card for cash, whose info panel counts the player's balance up.
class UIResourceItemInfoDisplayer : public UIItemInfoDisplayer {
public:
    engine::Ref<engine::Label> _yourCurrencyText;
    /// The balance before the reward, which the presenter sets, and after it.
    double currentAvailableCurrency = 0;
    double newCurrencyValue = 0;

    void Initialize(const ItemSO& itemSO) override;
    void FillData() override;
    void Destroy() override;
    void StartCounter();

private:
    /// Counting the balance on after a double is up to the presenter.
    void HandleDoubleRewardAction() {}
};
