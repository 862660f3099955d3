#include "skins/panel/ui_skins_panel.h"

#include "engine/base/log.h"
#include "kit/ui_effects.h"
#include "kit/view.h"
#include "skins/panel/ui_skin_panel_button.h"
#include "skins/panel/ui_skin_type_tab.h"
#include "skins/selection/ui_skins_selection.h"
#include "skins/shop/ui_free_item.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UISkinsPanel::Initialize(SkinsDataDB& skinsDataDB) {
    engine::Log("UI Skins Panel Initialized");
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    const auto pages = Object().GetAllInChildren<UISkinsSelection>();
    const auto tabs = Object().GetAllInChildren<UISkinTypeTab>();
    _uISkinsSelectionArray.assign(pages.begin(), pages.end());
    _uISkinTypeTabs.assign(tabs.begin(), tabs.end());

    // Listeners come first, so that what the pages and the free item report in their set-up is counted.
    _uISkinPanelButton->Initialize();
    for (UISkinTypeTab* tab : tabs) {
        tab->Initialize(*this);
        tab->OnLabelUpdate.Connect(this, &UISkinsPanel::HandleSkinTypeLabelUpdateEvent);
    }
    for (UISkinsSelection* page : pages) {
        page->Initialize(*skinsDataDB.GetSkinTypeByType(page->SkinType()), *_skinsPreviewHolder,
                         _skinPurchaseBgSprite, _skinSelectBgSprite, _skinDefaultBgSprite);
    }
    _currentlySelectedSkinSelectionTabType = SkinType::None;
    OpenSkinSelectionType(SkinType::Flags);

    _uIFreeCoinsItem->OnItemAvailable.Connect(this, &UISkinsPanel::OnFreeItemAvailable);
    _uIFreeCoinsItem->Initialize();
    _closeButton->onClick.Connect(this, &UISkinsPanel::OnCloseButtonPressed);
    HideView();
}

void UISkinsPanel::Destroy() {
    engine::Log("UI Skins Panel Destroy");
    for (const auto& page : _uISkinsSelectionArray) page->Destroy();
    for (const auto& tab : _uISkinTypeTabs) {
        tab->Destroy();
        tab->OnLabelUpdate.Disconnect(this, &UISkinsPanel::HandleSkinTypeLabelUpdateEvent);
    }
    _uIFreeCoinsItem->Destroy();
    _uIFreeCoinsItem->OnItemAvailable.Disconnect(this, &UISkinsPanel::OnFreeItemAvailable);
    _uISkinPanelButton->Destroy();
    _closeButton->onClick.Clear();
}

void UISkinsPanel::ShowView() {
    engine::Log("Skins Panel ShowView Called");
    _isViewVisible = true;
    _mainPanelView->Hide(0);
    SwitchCameras();
    kit::Reopen(*_canvasGroup, kFadeSeconds);
    _currentlySelectedWeaponSelection->Show();
    _uIFreeCoinsItem->ViewShow();
    for (const auto& page : _uISkinsSelectionArray) page->UISkinTypeTab().CheckAndUpdateLabelShowStatus();
}

void UISkinsPanel::HideView() {
    engine::Log("Skins Panel HideView Called");
    _isViewVisible = false;
    _mainPanelView->Show(0);
    SwitchCameras();
    kit::FadeOutThenUnblock(*_canvasGroup, kFadeSeconds);
    _currentlySelectedWeaponSelection->Hide();
    _uIFreeCoinsItem->ViewHide();
    for (const auto& page : _uISkinsSelectionArray) page->UISkinTypeTab().HideLabel();
}

void UISkinsPanel::OpenSkinSelectionType(SkinType skinType) {
    if (skinType == _currentlySelectedSkinSelectionTabType) return;
    for (const auto& page : _uISkinsSelectionArray) {
        if (page->SkinType() == skinType) {
            page->Show();
            _currentlySelectedWeaponSelection = page;
        } else {
            page->Hide();
        }
    }
    SelectSkinSelectionTab(skinType);
    _currentlySelectedSkinSelectionTabType = skinType;
}

void UISkinsPanel::SwitchCameras() {
    _skinsPreviewHolder->SetActive(_isViewVisible);
    _skinSelectionCameraGO->SetActive(_isViewVisible);
    _mainCameraGO->SetActive(!_isViewVisible);
}

void UISkinsPanel::UpdateSkinPanelButtonlabel(int count) {
    _uISkinPanelButton->UpdateLabel(count);
    _uISkinPanelButton->CheckAndUpdateLabelShowStatus();
}
