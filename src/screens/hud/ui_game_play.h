#pragma once

#include "engine/ui/controls.h"
#include "kit/view.h"

/// The screen that is up during a run.
class UIGamePlay : public engine::Component {
public:
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<View> _settingPanelView;

    /// Opens the settings behind an interstitial, and pauses the run.
    void OnSettingButtonPressed();
    void ShowMrecBanners();
    void HideMrecBanners();
    void ShowInterstitial();

protected:
    void OnStart() override;
    void OnDestroy() override { _settingButton->onClick.Clear(); }
};
