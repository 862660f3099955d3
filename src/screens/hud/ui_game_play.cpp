#include "screens/hud/ui_game_play.h"

#include "ads/handle_banners.h"
#include "ads/hybrid_ad_manager.h"

void UIGamePlay::OnStart() {
    HideMrecBanners();
    _settingButton->onClick.Connect(this, &UIGamePlay::OnSettingButtonPressed);
}

void UIGamePlay::OnSettingButtonPressed() {
    ShowInterstitial();
    _settingPanelView->Show(0);
    KestrumPlugin::EventManager::RaiseEvent(Events::OnSettingsPanelShowEvent);
}

void UIGamePlay::ShowMrecBanners() {
    HandleBanners::Instance().ShowMrecBanners();
}

void UIGamePlay::HideMrecBanners() {
    HandleBanners::Instance().HideMrecBanners();
}

void UIGamePlay::ShowInterstitial() {
    KestrumPlugin::HybridAdManager::Instance().ShowInterstitial();
}
