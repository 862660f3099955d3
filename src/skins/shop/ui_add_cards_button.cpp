/*
 * Connects the grant to the button at start, and disconnects it on destruction if start found a
 * button.
 */
#include "skins/shop/ui_add_cards_button.h"

#include "engine/scene/scene_object.h"

void UIAddCardsButton::OnStart() {
    button = Object().Require<engine::Button>();
    button->onClick.Connect(this, &UIAddCardsButton::OnButtonPressed);
}

void UIAddCardsButton::OnDestroy() {
    if (button) button->onClick.Disconnect(this, &UIAddCardsButton::OnButtonPressed);
}
