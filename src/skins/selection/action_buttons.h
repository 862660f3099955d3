#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// A button that its page shows and hides through the canvas group on the same object.
class FadingButton : public engine::Component {
public:
    void Initialize();

    engine::Button& Button() const { return *button_; }
    engine::CanvasGroup& CanvasGroup() const { return *canvasGroup_; }
    /// Removes every click listener, once the button has been set up.
    void ClearListeners();

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

/// Equips the skin on display.
class UISelectButton : public FadingButton {};

/// Buys the skin on display.
class UIBuyButton : public FadingButton {
public:
    engine::Ref<engine::Label> _buyButtonPriceText;
    engine::Vec2 InitialPosition{0};

    void Initialize();
    void ShowPrice(int priceAmount);
    engine::SceneObject& RectTransform() const { return Object(); }
};
