#pragma once

#include <string>

#include "core/events/events.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/controls.h"
#include "kit/view.h"

class IncreaseIncomeButton;
class IncreaseNumberButton;
class UIShopPanel;
class UISkinPanelButton;
class UISkinsPanel;

/// The start screen. It sets up what it hosts, and starts the run at a touch while its view is shown.
class MainPanel : public engine::Component {
public:
    bool isInit = false;
    engine::Ref<IncreaseIncomeButton> increaseIncomeButton;
    engine::Ref<IncreaseNumberButton> increaseNumberButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<View> gamePlayView;
    engine::Ref<View> settingPanelView;
    /// On the hand that invites the player to touch.
    engine::Ref<engine::TweenAnimation> handGuideAnimation;
    engine::Ref<UIShopPanel> _uIShopPanel;
    engine::Ref<engine::Button> _uIShopPanelButton;
    engine::Ref<UISkinPanelButton> _uISkinPanelButton;
    engine::Ref<UISkinsPanel> _uISkinsPanel;

    /// Leaves the start screen. Raises `TapToPlayEvent` at once, and `GameStartEvent` on a later frame.
    void OnSwipe();
    void OpenTollbrookGameLink(const std::string& url);
    void OnMainMenuShow(const ShowMainMenuEvent& event);

protected:
    void OnEnable() override;
    void OnStart() override;
    /// Watches for the start gesture.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void StartLevel();
    void OnViewShow();
    void OnViewHide();
    void PlayButtonTween();
    void AddButtonListeners();
    void RemoveButtonListeners();
    void OnSettingsButtonPress();
    void OnShopPanelButtonPressed();
    void OnSkillsPanelButtonPressed();

    engine::Ref<View> _view;
    engine::Vec2 _startTouchPosition2{0};
};
