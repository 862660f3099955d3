#pragma once

#include "catalogue/item_so.h"
#include "engine/ui/controls.h"

/// Grants its item at every press of the button on its object.
class UIAddCardsButton : public engine::Component {
public:
    const ItemSO* itemSO = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnButtonPressed() { itemSO->AddItem(itemSO->Amount); }

    engine::Ref<engine::Button> button;
};
