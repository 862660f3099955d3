/*
 * Passes setup, opening, closing and teardown of the shop on to its free items, and fades the
 * panel in and out around them. The items work out their own state; the panel only tells them
 * whether they are visible.
 */
#include "skins/shop/ui_shop_panel.h"

#include "engine/scene/scene_object.h"
#include "kit/ui_effects.h"
#include "skins/shop/ui_free_item.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UIShopPanel::Initialize() {
    _canvasGroup = Object().GetInChildren<engine::CanvasGroup>();
    for (const auto& item : _uIFreeItems) {
        // Connected before Initialize, during which the item already makes its first report.
        item->OnItemAvailable.Connect(this, &UIShopPanel::OnFreeItemAvailable);
        item->Initialize();
    }
    _closeButton->onClick.Connect(this, &UIShopPanel::OnCloseButtonPressed);
}

void UIShopPanel::Destroy() {
    for (const auto& item : _uIFreeItems) {
        item->Destroy();
        item->OnItemAvailable.Disconnect(this, &UIShopPanel::OnFreeItemAvailable);
    }
    _closeButton->onClick.Clear();
}

void UIShopPanel::Show() {
    kit::Reopen(*_canvasGroup, kFadeSeconds);
    for (const auto& item : _uIFreeItems) item->ViewShow();
}

void UIShopPanel::Hide() {
    for (const auto& item : _uIFreeItems) item->ViewHide();
    kit::FadeOutThenUnblock(*_canvasGroup, kFadeSeconds);
}
