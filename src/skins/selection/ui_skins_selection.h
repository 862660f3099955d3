#pragma once

#include <vector>

#include "catalogue/skin_so.h"
#include "core/data/skins_data_db.h"
#include "core/events/events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

class ButtonPressSound;
class Preview;
class UIBuyButton;
class UILockedNotification;
class UINotEnoughCurrencyDialog;
class UISelectButton;
class UISkinButton;
class UISkinTypeTab;

/// The page of one skin type: a grid of skins, one of them on display, which can be bought and equipped.
class UISkinsSelection : public engine::Component {
public:
    ::SkinType _skinType = ::SkinType::None;
    /// One for each skin button below the page, in the same order. The equipped skin is among them.
    std::vector<const SkinSO*> _skinsListSO;
    engine::Ref<UISelectButton> _equipButton;
    engine::Ref<engine::CanvasGroup> _equippedLabel;
    engine::Ref<UIBuyButton> _buyButton;
    engine::Ref<::UISkinTypeTab> _uISkinTypeTab;
    engine::Ref<UINotEnoughCurrencyDialog> _uiNotEnoughCurrencyDialog;
    engine::Ref<engine::Label> _skinNameText;
    engine::Ref<UILockedNotification> _uILockedNotification;
    engine::Color _skinSelectedTextColor{1};
    engine::Color _skinUnSelectedTextColor{1};

    /// The skin whose preview has just begun to pop in.
    engine::Signal<const SkinSO&> onSkinShown;

    ::SkinType SkinType() const { return _skinType; }
    ::UISkinTypeTab& UISkinTypeTab() const { return *_uISkinTypeTab; }

    void Initialize(SkinsTypeDB& skinsTypeDB, engine::SceneObject& skinsPreviewHolder,
                    const engine::Sprite& skinPurchaseBgSprite, const engine::Sprite& skinSelectBgSprite,
                    const engine::Sprite& skinDefaultBgSprite);
    void Destroy();
    void Show();
    /// Also stores the skins.
    void Hide();

    /// Each bounces its button, and then acts on the skin that was on display at the press, if it still is.
    void OnBuyButtonPressed();
    void OnSelectButtonPressed();
    void OnWeaponSwipeButtonPressed();
    void OnWeaponSwipeButtonReleased();
    void OnSkinPurchasedEvent(const SkinPurchaseEvent& event);

private:
    void SetInitialSelectedSkinButton();
    void OnWeaponPreviewInitialized(Preview& preview);
    void UpdateLabel(int value);
    /// Null when the skin is not on this page.
    UISkinButton* FindButton(const SkinIdSO* skinIdSO) const;
    bool SkinUnlocked(const UISkinButton& button) const;
    bool IsForSale(const UISkinButton& button) const;

    void OnSkinsListButtonPressed(UISkinButton& button);
    void ConfiguureSelectedSkinUI(UISkinButton& button);
    void ShowPressedSkin();
    Preview* ShowPreview(const IDSO* idSO);
    void SetBuyButtonBobbing(bool bobbing);

    void BounceAndAct(engine::SceneObject& button, void (UISkinsSelection::*act)());
    void Buy();
    void Equip();
    void ShowAsOwned(UISkinButton& button);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<ButtonPressSound> _buttonPressSound;
    SkinsTypeDB* _skinsTypeDB = nullptr;
    std::vector<engine::Ref<UISkinButton>> _uiSkinButtons;
    std::vector<engine::Ref<Preview>> _skinPreviews;

    /// The equipped skin.
    SkinDB* _lastSelectedSkinInDB = nullptr;
    engine::Ref<UISkinButton> _lastSelectedUISkinButton;
    /// The skin on display.
    engine::Ref<UISkinButton> _currentlyPressedUISkinButton;
    engine::Ref<UISkinButton> _lastPressedUISkinButton;
    engine::Ref<Preview> _currentSkinPreview;

    int _totalCompletedLevelsCount = 0;
    bool _isViewVisible = false;
};
