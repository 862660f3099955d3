#pragma once

#include "catalogue/skin_so.h"
#include "core/data/skins_data_db.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

class Preview;
class UISkinLockedPanel;

/// One skin of a page's grid, in its locked, for-sale, owned or equipped look.
class UISkinButton : public engine::Component {
public:
    engine::Ref<UISkinLockedPanel> _uISkinLockedPanel;
    engine::Ref<engine::SceneObject> _skinEquippedLabel;
    engine::Ref<engine::Image> _skinImage;
    engine::Ref<engine::Label> _skinNameText;
    engine::Ref<engine::Label> _skinPriceText;
    engine::Ref<engine::SceneObject> _priceLabel;

    engine::Signal<UISkinButton&> OnUISkinButtonPressed;
    engine::Signal<Preview&> OnSkinPreviewInitialized;
    /// A change of the page's count of new skins: those that levels have unlocked and that are not owned.
    engine::Signal<int> OnNotificationUpdate;

    /// Also creates the skin's preview model under the holder, inactive.
    virtual void Initialize(::SkinDB& skinDB, const ::SkinSO& skinSO, engine::SceneObject& skinPreviewHolder,
                            const engine::Sprite& skinPurchaseBgSprite,
                            const engine::Sprite& skinSelectBgSprite,
                            const engine::Sprite& skinDefaultBgSprite, engine::Color skinSelectedTextColor,
                            engine::Color skinUnSelectedTextColor);
    virtual void DestroyButton();

    const ::SkinSO& SkinSO() const { return *_skinSO; }
    ::SkinDB& SkinDB() const { return *skinDB_; }
    engine::SceneObject& RectTransform() const { return Object(); }
    bool IsSkinUnlocked() const { return isSkinUnlocked_; }
    /// The levels played when the button was set up.
    int TotalCompletedLevelsCount() const { return _totalCompletedLevelsCount; }

    bool SkinLocked() const;
    bool SkinPurchased() const { return skinDB_->IsSkinPurchased; }
    bool SkinSelected() const { return skinDB_->IsSkinSelected; }

    void PerformLockedActions();
    void PerformUnlockedActions();
    void PerformPurchasedActions();
    void PerformSelectionActions();
    void UnselectSkin();

    void ChangeBgImageToSelectImage();
    void ChangeBgImageToPurchaseImage() { _buttonBgImage->sprite = _skinPurchaseBgSprite; }
    void ChangeBgSpriteToDefaultSprite();
    void ChangeDefaultSpriteToPurchaseSprite() { defaultBgSprite = _skinPurchaseBgSprite; }

    void UpdateLabel(int value) { OnNotificationUpdate.Emit(value); }
    /// Takes back what this skin added to the count of new skins, which may be nothing.
    void StopCountingAsNew();
    /// A button has no badge of its own.
    void StartNotificationAnimation() {}
    void StopNotificationAnimation() {}

private:
    void ShowFirstState();
    void CreatePreview(engine::SceneObject& holder);
    void ButtonPressed();

    const ::SkinSO* _skinSO = nullptr;
    ::SkinDB* skinDB_ = nullptr;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonBgImage;
    engine::Sprite _skinPurchaseBgSprite;
    engine::Sprite _skinSelectBgSprite;
    /// The background while another skin is on display.
    engine::Sprite defaultBgSprite;
    engine::Color _skinSelectedTextColor{1};
    engine::Color _skinUnSelectedTextColor{1};
    int _totalCompletedLevelsCount = 0;
    int countedAsNew_ = 0;
    bool isSkinUnlocked_ = false;
};
