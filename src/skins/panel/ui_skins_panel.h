#pragma once

#include <vector>

#include "core/data/skins_data_db.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

class UIFreeItem;
class UISkinPanelButton;
class UISkinsSelection;
class UISkinTypeTab;
class View;

/// The panel for browsing, buying and equipping skins. While it is open it stands in for the start screen,
/// and its own camera for the main one.
class UISkinsPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _skinsPreviewHolder;
    engine::Ref<engine::SceneObject> _skinSelectionCameraGO;
    engine::Ref<engine::SceneObject> _mainCameraGO;
    engine::Ref<engine::Button> _closeButton;
    engine::Sprite _skinPurchaseBgSprite;
    engine::Sprite _skinSelectBgSprite;
    engine::Sprite _skinDefaultBgSprite;
    /// Its badge shows the new skins of every tab, plus one while the free coins can be claimed.
    engine::Ref<UISkinPanelButton> _uISkinPanelButton;
    engine::Ref<UIFreeItem> _uIFreeCoinsItem;
    engine::Ref<View> _mainPanelView;

    /// Sets up the tabs and pages below the panel, and ends hidden.
    void Initialize(SkinsDataDB& skinsDataDB);
    /// May be called more than once.
    void Destroy();

    void ShowView();
    void HideView();
    void OpenSkinSelectionType(SkinType skinType);
    /// Tabs have no selected look.
    void SelectSkinSelectionTab(SkinType /*skinType*/) {}

protected:
    void OnDestroy() override { Destroy(); }

private:
    void SwitchCameras();
    void OnCloseButtonPressed() { HideView(); }
    void HandleSkinTypeLabelUpdateEvent(int count) { UpdateSkinPanelButtonlabel(count); }
    void OnFreeItemAvailable(int value) { UpdateSkinPanelButtonlabel(value); }
    void UpdateSkinPanelButtonlabel(int count);

    std::vector<engine::Ref<UISkinsSelection>> _uISkinsSelectionArray;
    std::vector<engine::Ref<UISkinTypeTab>> _uISkinTypeTabs;
    SkinType _currentlySelectedSkinSelectionTabType = SkinType::None;
    engine::Ref<UISkinsSelection> _currentlySelectedWeaponSelection;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isViewVisible = false;
};
