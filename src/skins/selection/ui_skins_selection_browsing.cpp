// What the page shows: the skin on display, its preview and the buttons that go with it.

#include "core/data/data_handler.h"
#include "engine/tween/pose_tweens.h"
#include "kit/button_press_sound.h"
#include "kit/ui_effects.h"
#include "skins/preview/preview.h"
#include "skins/selection/action_buttons.h"
#include "skins/selection/locked_notices.h"
#include "skins/selection/ui_skin_button.h"
#include "skins/selection/ui_skins_selection.h"

using KestrumStudio::Plugin::DataHandler;

namespace {

constexpr float kBuyBobScale = 1.1f;
constexpr float kBuyBobSeconds = 0.25f;

}  // namespace

void UISkinsSelection::Show() {
    _isViewVisible = true;
    _canvasGroup->SetShown(true);
    ShowPressedSkin();
    // The page refuses to bob its button while hidden, so a request made during setup came to
    // nothing and is repeated here, after the visible flag is set.
    if (IsForSale(*_lastPressedUISkinButton)) SetBuyButtonBobbing(true);
}

void UISkinsSelection::Hide() {
    _isViewVisible = false;
    _canvasGroup->SetShown(false);
    // Null until a skin has been shown, and also when the skin shown had no preview.
    if (_currentSkinPreview) {
        _currentSkinPreview->Object().SetActive(false);
        _currentSkinPreview->StopTweening();
    }
    SetBuyButtonBobbing(false);
    DataHandler::Instance().SaveSkinsData();
}

void UISkinsSelection::OnSkinsListButtonPressed(UISkinButton& button) {
    // A locked skin only brings up its notice; the skin on display and its buttons stay as they
    // are.
    if (!button.IsSkinUnlocked() && !button.SkinPurchased()) {
        return _uILockedNotification->Show(button.SkinSO(), button.TotalCompletedLevelsCount());
    }
    // Without this, a second tap on the skin on display would give it the select image and then at
    // once the default one, since both lines below would act on the same button.
    if (&button == _lastPressedUISkinButton) return;

    button.ChangeBgImageToSelectImage();
    // Has to come before ConfiguureSelectedSkinUI, which overwrites the reference to the previous
    // button.
    _lastPressedUISkinButton->ChangeBgSpriteToDefaultSprite();
    ConfiguureSelectedSkinUI(button);
    _buttonPressSound->PlayButtonPressSound();
    ShowPressedSkin();
}

// At most one of the three controls shows: the equip button for an owned skin that is not
// equipped, the label for the equipped one, the buy button for one on sale. An unowned premium
// skin gets none of them.
void UISkinsSelection::ConfiguureSelectedSkinUI(UISkinButton& button) {
    _currentlyPressedUISkinButton = _lastPressedUISkinButton = button;
    if (SkinUnlocked(button)) _skinNameText->text = button.SkinSO().SkinName;

    _equipButton->CanvasGroup().SetShown(button.SkinPurchased() && !button.SkinSelected());
    _equippedLabel->SetShown(button.SkinPurchased() && button.SkinSelected());
    const bool forSale = IsForSale(button);
    _buyButton->CanvasGroup().SetShown(forSale);
    SetBuyButtonBobbing(forSale);
    if (forSale) _buyButton->ShowPrice(button.SkinSO().SkinPrice);
}

void UISkinsSelection::ShowPressedSkin() {
    const SkinSO& skin = _lastPressedUISkinButton->SkinSO();
    _currentSkinPreview = ShowPreview(skin.SkinIdSO);
    onSkinShown.Emit(skin);
}

// Goes through the whole list even after a match, because the other previews must be hidden.
// Returns null, with all of them hidden, when no preview has this id.
Preview* UISkinsSelection::ShowPreview(const IDSO* idSO) {
    Preview* shown = nullptr;
    for (const auto& preview : _skinPreviews) {
        const bool matches = preview->IDSO() == idSO;
        preview->Object().SetActive(matches);
        // Also for the one that shows, whose earlier spin would otherwise run on beneath the new one.
        preview->StopTweening();
        if (!matches) continue;
        shown = preview;
        preview->StartTweening();
    }
    return shown;
}

void UISkinsSelection::SetBuyButtonBobbing(bool bobbing) {
    engine::SceneObject& button = _buyButton->RectTransform();
    // Killing a running bob can leave the button between sizes, say at 1.06, so the scale is reset
    // before another starts or the button rests.
    engine::tween::Kill(button);
    button.SetLocalScale({1, 1, 0});
    if (!bobbing || !_isViewVisible) return;
    kit::ScaleThereAndBack(button, kBuyBobScale, kBuyBobSeconds);
}

void UISkinsSelection::OnWeaponSwipeButtonPressed() {
    if (_currentSkinPreview) _currentSkinPreview->OnSwipeStarted(_canvasGroup);
}

void UISkinsSelection::OnWeaponSwipeButtonReleased() {
    if (_currentSkinPreview) _currentSkinPreview->OnSwipeEnded(_canvasGroup);
}
