#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

class UIFreeItem;

/// The shop of free items, which fades in over the start screen.
class UIShopPanel : public engine::Component {
public:
    std::vector<engine::Ref<UIFreeItem>> _uIFreeItems;
    engine::Ref<engine::Button> _closeButton;

    void Initialize();
    void Destroy();
    void Show();
    void Hide();
    void OnCloseButtonPressed() { Hide(); }
    void PlayBlipAnimation() {}

private:
    /// The shop keeps no badge.
    void OnFreeItemAvailable(int /*value*/) {}

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// Marks the button that opens the shop.
class UIShopPanelButton : public engine::Component {};
