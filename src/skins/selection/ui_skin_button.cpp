#include "skins/selection/ui_skin_button.h"

#include "core/data/data_handler.h"
#include "kit/ui_effects.h"
#include "skins/preview/preview.h"
#include "skins/selection/helper.h"
#include "skins/selection/locked_notices.h"

using KestrumStudio::Plugin::DataHandler;

void UISkinButton::Initialize(::SkinDB& skinDB, const ::SkinSO& skinSO,
                              engine::SceneObject& skinPreviewHolder,
                              const engine::Sprite& skinPurchaseBgSprite,
                              const engine::Sprite& skinSelectBgSprite,
                              const engine::Sprite& skinDefaultBgSprite, engine::Color skinSelectedTextColor,
                              engine::Color skinUnSelectedTextColor) {
    skinDB_ = &skinDB;
    _skinSO = &skinSO;
    _skinPurchaseBgSprite = skinPurchaseBgSprite;
    _skinSelectBgSprite = skinSelectBgSprite;
    defaultBgSprite = skinDefaultBgSprite;
    _skinSelectedTextColor = skinSelectedTextColor;
    _skinUnSelectedTextColor = skinUnSelectedTextColor;

    _skinNameText->text = _skinSO->SkinName;
    _skinPriceText->text = Helper::AbbreviateNumber(_skinSO->SkinPrice);
    _button = Object().Require<engine::Button>();
    _button->onClick.Connect(this, &UISkinButton::ButtonPressed);
    _buttonBgImage = Object().Require<engine::Image>();
    _skinImage->sprite = _skinSO->SkinSprite;
    _totalCompletedLevelsCount = DataHandler::Instance().GetPlayerData().levelsPlayed;

    ShowFirstState();
    CreatePreview(skinPreviewHolder);
}

void UISkinButton::DestroyButton() {
    if (_button) _button->onClick.Clear();
}

void UISkinButton::ShowFirstState() {
    _buttonBgImage->sprite = defaultBgSprite;
    if (SkinLocked()) return PerformLockedActions();

    PerformUnlockedActions();
    countedAsNew_ = _skinSO->CompleteMissionsToUnlock != 0 ? 1 : 0;
    UpdateLabel(countedAsNew_);
    if (!SkinPurchased()) return;

    StopCountingAsNew();
    PerformPurchasedActions();
    if (SkinSelected()) PerformSelectionActions();
}

void UISkinButton::CreatePreview(engine::SceneObject& holder) {
    engine::SceneObject& model = holder.Instantiate(_skinSO->SkinModelPrefab, _skinSO->SkinName);
    model.SetLocalPosition(_skinSO->SkinPosition);
    model.SetLocalRotation(engine::FromEuler(_skinSO->SkinRotation));
    Preview& preview = model.Require<Preview>();
    preview.IDSO(_skinSO->SkinIdSO);
    preview.StoreWeaponInitialiPosition(_skinSO->SkinPosition);
    model.SetActive(false);
    OnSkinPreviewInitialized.Emit(preview);
}

void UISkinButton::ButtonPressed() {
    kit::Bounce(Object()).OnComplete({this, [this] { OnUISkinButtonPressed.Emit(*this); }});
}

bool UISkinButton::SkinLocked() const {
    return _totalCompletedLevelsCount < _skinSO->CompleteMissionsToUnlock && !SkinPurchased();
}

void UISkinButton::StopCountingAsNew() {
    UpdateLabel(-std::exchange(countedAsNew_, 0));
}

void UISkinButton::PerformLockedActions() {
    _uISkinLockedPanel->Show(*_skinSO, _totalCompletedLevelsCount);
    _priceLabel->SetActive(false);
    isSkinUnlocked_ = false;
}

void UISkinButton::PerformUnlockedActions() {
    _uISkinLockedPanel->Hide();
    _priceLabel->SetActive(true);
    isSkinUnlocked_ = true;
}

void UISkinButton::PerformPurchasedActions() {
    ChangeBgImageToPurchaseImage();
    ChangeDefaultSpriteToPurchaseSprite();
    _priceLabel->SetActive(false);
}

void UISkinButton::PerformSelectionActions() {
    _skinEquippedLabel->SetActive(true);
    ChangeBgImageToSelectImage();
}

void UISkinButton::UnselectSkin() {
    _skinEquippedLabel->SetActive(false);
    ChangeBgImageToPurchaseImage();
}

void UISkinButton::ChangeBgImageToSelectImage() {
    _buttonBgImage->sprite = _skinSelectBgSprite;
    _skinNameText->color = _skinSelectedTextColor;
}

void UISkinButton::ChangeBgSpriteToDefaultSprite() {
    _buttonBgImage->sprite = defaultBgSprite;
    _skinNameText->color = _skinUnSelectedTextColor;
}
