#pragma once

#include "skins/cards/ui_resource_item_info_displayer.h"

/// Drives the card on its own object, from a cash reward that was just granted to the press that closes it.
class RewardCardPresenter : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;

    void Present(const ItemSO& reward);

private:
    void OnRewardDoubled();
    void CountDoubledBalance();
    void Close();

    engine::Ref<UIResourceItemInfoDisplayer> card_;
};
